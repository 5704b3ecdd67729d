// The player's statistics, kept with the preferences under keys starting "Stats.": matches
// played and won for each game type and against the computer, the best place reached against
// the computer and the current winning streak there. A match counts once, when it ends: one that
// is left and continued counts only at its end.
#pragma once

#include <string>
#include <string_view>

#include "platform/Preferences.h"

class MatchStats {
 public:
  // How one match ended, for the person's colours.
  struct Result {
    std::string game;  // the game type it was seated as
    bool vsComputer = false;
    bool won = false;  // against the computer: a person's colour came first
    int place = 0;     // against the computer: the person's best place, 0 when not known
  };

  // The key of one figure: "Stats.<game>.Played", "Stats.Computer.Streak", ...
  static std::string Key(std::string_view group, std::string_view figure);
  // A stored figure, 0 when absent or unreadable.
  static int Get(const platform::Preferences& prefs, std::string_view group,
                 std::string_view figure);

  // Adds the match to the counts and saves them all in one save, so that they change together.
  static void Count(platform::Preferences& prefs, const Result& result);
  // How the match of the current world has just ended.
  static Result Ended();
  // The match of the current world has ended: counts it into the engine's preferences.
  static void CountEnded();

  static constexpr std::string_view kComputer = "Computer";
};
