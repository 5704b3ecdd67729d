// Timed steps: short named pauses in game time between automatic actions ("switchPlayer",
// "aiTurn", "victory"), each followed by one call back into the game. The waits run on
// the match scene's single AddDelay object and end with it.
#pragma once

#include <string_view>

#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/Routine.h"

class AddDelay : public platform::Component {
 public:
  std::string_view ClassName() const override { return "AddDelay"; }
  static AddDelay*& instance() { return platform::ClassWide<State>().instance; }

  void Awake() override;
  void OnDestroy() override;
  // Begins the named step and returns at once; an unknown name does nothing.
  static void Delay(std::string_view source);

 private:
  static platform::Routine Step(double seconds, void (*action)());

  // The class-wide state above, one record per match world.
  struct State {
    AddDelay* instance = nullptr;
  };
};
