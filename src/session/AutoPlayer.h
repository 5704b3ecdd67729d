// Plays a person's turn the way a computer seat would: taps the dice when it can be tapped
// and picks among several movable pieces by the computer player's priority rules. Used by
// `autoplay on` in scripts and by simulations.
#pragma once

#include "platform/Engine.h"

namespace app {

class AutoPlayer {
 public:
  // Acts once if a person's input is awaited; returns whether it tapped something.
  static bool Act(platform::Engine& engine);
  // Whether the dice can be tapped, or a piece is waiting to be chosen.
  static bool DiceAwaited(platform::Engine& engine);
  static bool ChoiceAwaited();
};

}  // namespace app
