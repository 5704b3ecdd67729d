// Every scene change of the game, as one table run through `ludo script`: from which scene,
// by which operation, to which scene, and whether at once, through the overlay or by quitting.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "support/LudoProcess.h"

namespace {

using Json = nlohmann::json;
using test_support::RunLudo;

enum class Way { AtOnce, Overlay, Quit };

struct Row {
  const char* name;
  std::string setUp;  // script lines that reach the starting point
  std::string operation;
  std::string from;
  std::string to;
  Way way;
};

const std::string kHome = "open HomeScreen\n";
const std::string kSelection = "open GameSelection\n";
const std::string kMatch = "options QuickAI2p true Green\nopen GamePlay\nwait 0.1\n";
// A match against the computer played out to its victory panel.
const std::string kVictory = kMatch + "autoplay on\nsettle\nautoplay off\n";

std::vector<Json> States(const std::string& out) {
  std::vector<Json> states;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) states.push_back(Json::parse(line));
  return states;
}

TEST(NavigationTest, EverySceneChangeGoesWhereAndHowItShould) {
  const Row rows[] = {
      {"Play", kHome, "call HomeScreen.PlayClicked", "HomeScreen", "GameSelection", Way::AtOnce},
      // The quick start closes the overlay and loads the match at once as well: the load at
      // once arrives first.
      {"QuickStart", kHome + "call HomeScreen.ModeSelected true\n",
       "call HomeScreen.NoOfPlayerSelected 3", "HomeScreen", "GamePlay", Way::AtOnce},
      {"QuickStartOtherCount", kHome + "call HomeScreen.ModeSelected false\n",
       "call HomeScreen.NoOfPlayerSelected 7", "HomeScreen", "GamePlay", Way::AtOnce},
      {"HomeYes", kHome + "back\n", "call HomeScreen.onYesClick", "HomeScreen", "", Way::Quit},
      {"SelectionBackKey", kSelection, "back", "GameSelection", "HomeScreen", Way::AtOnce},
      {"SelectionBackButton", kSelection, "call GameSelection.BackFromGameSelection",
       "GameSelection", "HomeScreen", Way::AtOnce},
      {"TwoPlayerAI", kSelection, "call GameSelection.TwoPlayerAIGame", "GameSelection", "GamePlay",
       Way::Overlay},
      {"QuickAI2p", kSelection, "call GameSelection.QuickAI2pGame", "GameSelection", "GamePlay",
       Way::Overlay},
      {"QuickAI3p", kSelection, "call GameSelection.QuickAI3pGame", "GameSelection", "GamePlay",
       Way::Overlay},
      {"QuickAI", kSelection, "call GameSelection.QuickAIGame", "GameSelection", "GamePlay",
       Way::Overlay},
      {"Quick2", kSelection, "call GameSelection.Quick2PGame", "GameSelection", "GamePlay",
       Way::Overlay},
      {"Quick3", kSelection, "call GameSelection.Quick3PGame", "GameSelection", "GamePlay",
       Way::Overlay},
      {"Quick4", kSelection, "call GameSelection.Quick4PGame", "GameSelection", "GamePlay",
       Way::Overlay},
      {"MatchYes", kMatch + "call GameVariables.onBackClick\n", "call GameVariables.onYesClick",
       "GamePlay", "HomeScreen", Way::Overlay},
      {"MatchAbandon", kMatch + "call GameVariables.onBackClick\n",
       "call BackController.BackFromGamePlay", "GamePlay", "GameSelection", Way::AtOnce},
      {"Replay", kVictory, "call VictoryController.ReplayGame", "GamePlay", "GamePlay",
       Way::Overlay},
      {"ReturnHome", kVictory, "call VictoryController.ReturnHome", "GamePlay", "HomeScreen",
       Way::Overlay},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::string script = row.setUp + "state\n" + row.operation + "\nstate\nwait 1\nstate\n";
    const auto run = RunLudo({"script", "-"}, script);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<Json> states = States(run.out);
    ASSERT_FALSE(states.empty());
    EXPECT_EQ(states[0]["scene"], row.from);
    if (row.way == Way::Quit) {
      // The run ends where the game quits.
      EXPECT_EQ(states.size(), 1u);
      continue;
    }
    ASSERT_EQ(states.size(), 3u);
    // At once: arrived before the next line. Through the overlay: still where it was, and
    // there once the overlay has closed (0.3 s).
    EXPECT_EQ(states[1]["scene"], row.way == Way::AtOnce ? row.to : row.from);
    EXPECT_EQ(states[2]["scene"], row.to);
    // The screen arrived at opens with no pop-up: the back key that left a screen does not
    // also reach the next one.
    EXPECT_FALSE(states[2]["exitPopUpShown"]);
    // Arriving in a match starts a new one: no victory panel from the last.
    if (row.to == "GamePlay") {
      EXPECT_EQ(states[1]["victoryShown"], row.way == Way::Overlay && row.from == "GamePlay");
      EXPECT_FALSE(states[2]["victoryShown"]);
    }
  }
}

}  // namespace
