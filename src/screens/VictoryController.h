// The victory screen: reports the end of the match, puts the winner's panel on the gold place,
// may ask for a store review after a match against the computer, and offers replay and home.
#pragma once

#include <string>
#include <string_view>

#include "platform/Component.h"

class VictoryController : public platform::Component {
 public:
  std::string_view ClassName() const override { return "VictoryController"; }

  // Keeps the screen awake.
  void Awake() override;
  // The first frame the victory panel is shown: event, arrangement, review prompt.
  void Start() override;

  // The same game type again, after an interstitial, through the overlay.
  void ReplayGame();
  // Stops the jingle, shows an interstitial and goes home through the overlay.
  void ReturnHome();

  // The colours the game type's result counts (4 when the options name no type).
  static int ColourCount(std::string_view game);
};
