// Leaving a match straight back to the game selection screen, and the class-wide flag that
// records it.
#pragma once

#include <string_view>

#include "match/MatchEvents.h"
#include "platform/Component.h"
#include "platform/Engine.h"

class BackController : public platform::Component {
 public:
  std::string_view ClassName() const override { return "BackController"; }
  static bool& backPressed() { return platform::ClassWide<State>().backPressed; }
  static bool GetBackPressed() { return backPressed(); }
  static void SetBackPressed(bool pressed) { backPressed() = pressed; }

  // Abandons the match: the options back to their defaults (the computer on "Green" only),
  // the piece records dropped, and "GameSelection" loaded at once, running at full speed.
  void BackFromGamePlay();

  // What clears the flag at every match start: the content has each match world listen to it.
  static MatchEvents& FlagReset();

 private:
  // The class-wide state above, one record per match world.
  struct State {
    bool backPressed = false;
  };
};
