// How fast the automatic parts of a match go, as the player chose in the settings: the stored
// preference "GameSpeed" ("Normal", "Fast", "Turbo"). Fast halves and Turbo quarters the
// pauses and the dice roll of a computer seat's turn and the steps of every walking piece;
// Normal keeps the game's own timings. Nothing that waits for a person is timed, so a
// person's input is never hurried.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace platform {
class Preferences;
}

class GameSpeed {
 public:
  static constexpr std::string_view kKey = "GameSpeed";
  enum class Level { Normal, Fast, Turbo };
  static constexpr std::array<Level, 3> kLevels = {Level::Normal, Level::Fast, Level::Turbo};

  static std::string_view Name(Level level);
  // The level of that exact name, or none.
  static std::optional<Level> Parse(std::string_view name);
  // How many times as fast as Normal: 1, 2 or 4.
  static double Factor(Level level);

  // The stored level; an absent key or any other value reads as Normal.
  static Level Stored(const platform::Preferences& prefs);
  // Stores the level and saves the preferences at once.
  static void Choose(platform::Preferences& prefs, Level level);

  // The factor of the current engine's stored level: what every walking piece goes at.
  static double Current();
  // The factor on the turn of `colour`, for its pauses and its dice roll: the stored level's
  // on a computer seat's turn, 1 on a person's.
  static double OnTurnOf(std::string_view colour);
};
