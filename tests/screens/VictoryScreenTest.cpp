// The victory panel's opening for each game type (which colour panels stay, who stands on the
// gold place, the end-of-match events, the review rule) and its two buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/StoreReview.h"
#include "screens/TransitionManager.h"
#include "screens/VictoryController.h"
#include "support/MatchFixture.h"

namespace {

using platform::AnalyticsEvent;

class VictoryScreenTest : public MatchFixture {
 protected:
  // Ends the match as given and shows the victory panel, then lets its opening run.
  void ShowVictory(const std::vector<std::string>& teams, const std::vector<std::string>& finishers,
                   const std::string& winner) {
    GameVariables::SetCurrentTeams(teams);
    GameController::quickWinners() = NewListFrom(finishers);
    GameController::winningTeam() = winner;
    engine.analytics().Take();
    engine.storeReview().TakeRequestCount();
    GameController::ShowVictory();
    // The opening runs on the next frame; a review routine it starts asks the store on the
    // frame after.
    Wait(2 * platform::kFrameSeconds);
  }
  std::vector<std::string> ShownPanels() {
    std::vector<std::string> names;
    for (platform::GameObject* p : engine.scenes().FindAllWithTag("Colors_panel"))
      if (p->activeInHierarchy()) names.push_back(p->name());
    return names;
  }
  bool OnGold(const std::string& colour) {
    const auto gold = engine.scenes().Find("Gold")->position();
    const auto at = engine.scenes().Find(colour)->position();
    return std::abs(gold.x - at.x) < 1e-4f && std::abs(gold.y - at.y) < 1e-4f;
  }
};

TEST_F(VictoryScreenTest, ArrangesTheWinnerReportsAndPromptsByGameType) {
  struct Case {
    std::string game;
    bool computer;
    std::vector<std::string> teamsLeft, finishers;
    std::string winner;
    std::string panel;  // the only panel left, standing on "Gold"
    std::string totalPlayers;
    int reviews;
  };
  const Case cases[] = {
      // Blue first, Green second: Red did not finish, Green came second; "Red" leads what is
      // left of the turn order and did not finish, so no prompt.
      {"QuickAI3p", true, {"Red", "Green"}, {"Blue", "Green"}, "Green", "Blue", "3_vsComputer", 0},
      // Red first, Blue second: "Blue" leads what is left and finished: a prompt.
      {"QuickAI3p", true, {"Blue", "Green"}, {"Red", "Blue"}, "Blue", "Red", "3_vsComputer", 1},
      {"QuickAI2p", true, {"Blue", "Green"}, {"Blue"}, "Blue", "Blue", "2_vsComputer", 1},
      {"QuickAI2p", true, {"Blue", "Green"}, {"Green"}, "Green", "Green", "2_vsComputer", 0},
      {"QuickAI",
       true,
       {"Blue", "Yellow"},
       {"Green", "Red", "Blue"},
       "Blue",
       "Green",
       "4_vsComputer",
       1},
      {"Quick4", false, {"Red"}, {"Blue", "Green", "Yellow"}, "Yellow", "Blue", "4_LocalPlayer", 0},
      {"Quick2", false, {"Blue", "Green"}, {"Green"}, "Green", "Green", "2_LocalPlayer", 0},
      // "2Player" keeps no finishers: the winner alone decides, and no prompt ever starts.
      {"2Player",
       true,
       {"Blue", "Yellow", "Green", "Red"},
       {},
       "Yellow",
       "Yellow",
       "2_vsComputer",
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.game + " won by " + c.panel);
    Open(c.game, c.computer);
    Wait(0.1);
    ShowVictory(c.teamsLeft, c.finishers, c.winner);
    EXPECT_EQ(ShownPanels(), std::vector<std::string>{c.panel});
    EXPECT_TRUE(OnGold(c.panel));
    const std::string mode = c.computer ? "vsComputer" : "LocalPlayer";
    EXPECT_EQ(engine.analytics().Take(),
              (std::vector<AnalyticsEvent>{{"GameCompleted", "TotalPlayers", c.totalPlayers},
                                           {"GameCompleted", "Mode", mode}}));
    EXPECT_EQ(engine.storeReview().TakeRequestCount(), c.reviews);
  }
}

TEST_F(VictoryScreenTest, ColourCountComesFromTheDigitInTheGameType) {
  const std::pair<const char*, int> cases[] = {{"2Player", 2}, {"Quick2", 2},    {"QuickAI2p", 2},
                                               {"Quick3", 3},  {"QuickAI3p", 3}, {"Quick4", 4},
                                               {"QuickAI", 4}};
  for (auto [game, count] : cases) EXPECT_EQ(VictoryController::ColourCount(game), count) << game;
}

TEST_F(VictoryScreenTest, ButtonsAskForAnInterstitialAndLeaveThroughTheOverlay) {
  Open("QuickAI2p", true, {"Green"});
  Wait(0.1);
  ShowVictory({"Blue", "Green"}, {"Blue"}, "Blue");
  engine.log().Take();
  ASSERT_TRUE(engine.handlers().CallInScene(engine.scenes(), "VictoryController.ReplayGame"));
  EXPECT_EQ(TransitionManager::instance()->sceneName, "GamePlay");
  EXPECT_TRUE(TransitionManager::instance()->transitionActive);
  // The network finishes initialising 1 s after the first scene: nothing is ready yet.
  EXPECT_EQ(engine.log().Take(), std::vector<std::string>{"Interstitial ad is not ready yet"});
  Wait(1.0);
  // The same game type starts again, with a fresh registry.
  EXPECT_EQ(GameSelection::game(), "QuickAI2p");
  EXPECT_TRUE(GameController::GetQuickWinners()->empty());
  EXPECT_FALSE(GameVariables::Instance()->victoryScreen->activeInHierarchy());

  ShowVictory({"Blue", "Green"}, {"Blue"}, "Blue");
  ASSERT_TRUE(engine.handlers().CallInScene(engine.scenes(), "VictoryController.ReturnHome"));
  EXPECT_EQ(TransitionManager::instance()->sceneName, "HomeScreen");
}

}  // namespace
