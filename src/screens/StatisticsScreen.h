// The home screen's "Statistics": the stored counts written into the panel's figures when it
// opens (see MatchStats for what is counted).
#pragma once

#include <string>
#include <string_view>

#include "match/GameType.h"
#include "platform/Preferences.h"
#include "platform/SceneManager.h"

class StatisticsScreen {
 public:
  // The name of a row's label as the panel shows it: "Classic", "Quick 3 local", "Quick 2 vs CPU".
  static std::string RowName(const GameType& type);
  // The names of the objects whose words show a figure: "StatsPlayed.Quick3",
  // "StatsWon.Computer", "StatsBestPlace", "StatsStreak".
  static std::string FigureObject(std::string_view figure, std::string_view group);
  // "1st", "2nd", "3rd", "4th"; "-" for none.
  static std::string PlaceWords(int place);
  // Writes every figure from `prefs` into the scene's figure objects.
  static void Fill(platform::SceneManager& scenes, const platform::Preferences& prefs);
};
