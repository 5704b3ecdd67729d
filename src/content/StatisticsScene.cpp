// The statistics panel's table: a label column and two figure columns.
#include "content/StatisticsScene.h"

#include <string>

#include "content/SceneParts.h"
#include "match/GameType.h"
#include "match/MatchStats.h"
#include "screens/StatisticsScreen.h"

namespace content {

using platform::GameObject;

namespace {

constexpr float kText = 0.66f;
// Columns are offsets from the panel's centre; at 15.4 wide its edges lie at -7.7 and 7.7, so a
// column moved outwards must stay inside those.
constexpr float kNameX = -2.9f, kPlayedX = 3.2f, kWonX = 5.6f;

// `group` is the key that tells one row's objects from another's, so it must differ for each row.
// The figure names come from StatisticsScreen::FigureObject, which keeps them in step with that
// class; "0" and "-" are placeholders.
void Row(platform::SceneManager& s, GameObject& panel, float y, const std::string& name,
         const std::string& group) {
  Label(s, "StatsRow." + group, {kNameX, y}, name, kText, &panel);
  Label(s, StatisticsScreen::FigureObject("Played", group), {kPlayedX, y}, "0", kText, &panel);
  Label(s, StatisticsScreen::FigureObject("Won", group), {kWonX, y}, "-", kText, &panel);
}

}  // namespace

GameObject& AddStatistics(platform::SceneManager& s) {
  GameObject& panel = Panel(s, "StatisticsPanel", {0, 0}, {15.4f, 20.0f});
  Label(s, "StatisticsTitle", {0, 8.4f}, "Statistics", 1.1f, &panel);
  Label(s, "StatsHeadPlayed", {kPlayedX, 6.6f}, "Played", 0.62f, &panel);
  Label(s, "StatsHeadWon", {kWonX, 6.6f}, "Won", 0.62f, &panel);
  // Every position below follows from this running y: with four game types it ends at 0.7, putting
  // the totals row at 0.35, the best place at -1.3 and the streak at -2.5.
  float y = 5.3f;
  for (const GameType& type : GameType::All()) {
    Row(s, panel, y, StatisticsScreen::RowName(type), type.game);
    y -= 1.15f;
  }
  // The extra 0.35 sets the totals apart from the per-type rows.
  Row(s, panel, y - 0.35f, "All vs CPU", std::string(MatchStats::kComputer));
  Label(s, StatisticsScreen::FigureObject("BestPlace", {}), {0, y - 2.0f}, "", kText, &panel);
  Label(s, StatisticsScreen::FigureObject("Streak", {}), {0, y - 3.2f}, "", kText, &panel);
  ButtonObject(s, "CloseStatisticsButton", {0, -8.4f}, {6.0f, 2.2f}, "button",
               "HomeScreen.closeStatisticsClicked", &panel, "Close");
  panel.SetActive(false);
  return panel;
}

}  // namespace content
