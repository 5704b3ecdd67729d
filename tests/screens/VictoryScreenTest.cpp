// The victory panel's opening for each game type (which colour panels stay, who stands on the
// gold place, the end-of-match events, the review rule), the finishing order under the gold
// place, and its two buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/SeatNames.h"
#include "platform/Graphics.h"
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

TEST_F(VictoryScreenTest, ListsTheFinishingOrderUnderTheGoldPlaceByName) {
  struct Placed {
    const char* colour;
    int k, step;
  };
  struct Case {
    std::string game;
    std::vector<std::string> computer, teamsLeft, finishers;
    std::string winner;
    std::vector<Placed> pieces;  // how far the colours that did not finish got
    std::vector<std::string> places, names;
    std::string title;
  };
  const Case cases[] = {
      {"QuickAI3p",
       {"Green", "Red"},
       {"Red", "Green"},
       {"Blue", "Green"},
       "Green",
       {},
       {"Blue", "Green", "Red"},
       {"You", "Green", "Red"},
       "You won!"},
      {"QuickAI",
       {"Yellow", "Green", "Red"},
       {"Blue", "Yellow"},
       {"Green", "Red", "Blue"},
       "Blue",
       {},
       {"Green", "Red", "Blue", "Yellow"},
       {"Green", "Red", "You", "Yellow"},
       "You came 3rd"},
      {"QuickAI2p",
       {"Green"},
       {"Blue", "Green"},
       {"Green"},
       "Green",
       {},
       {"Green", "Blue"},
       {"Green", "You"},
       "You came 2nd"},
      // Among people the names stand in the order; the title stays.
      {"Quick4",
       {},
       {"Yellow", "Red"},
       {"Blue", "Green", "Yellow"},
       "Yellow",
       {},
       {"Blue", "Green", "Yellow", "Red"},
       {"Blue", "Green", "Yellow", "Ann"},
       "Winner"},
      // The classic game ends at its first finisher: the others go by how far they got,
      // pieces home first.
      {"2Player",
       {"Green", "Yellow", "Red"},
       {"Blue", "Yellow", "Green", "Red"},
       {},
       "Yellow",
       {{"Red", 0, 40}, {"Green", 0, 57}, {"Green", 1, 3}, {"Blue", 0, 45}},
       {"Yellow", "Green", "Blue", "Red"},
       {"Yellow", "Green", "You", "Red"},
       "You came 3rd"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.game);
    Open(c.game, !c.computer.empty(), c.computer);
    SeatNames::Store("Red", "Ann");
    Wait(0.1);
    for (const Placed& p : c.pieces) Place(p.colour, p.k, p.step);
    ShowVictory(c.teamsLeft, c.finishers, c.winner);
    auto* victory = engine.scenes().FindComponent<VictoryController>();
    EXPECT_EQ(victory->places(), c.places);
    EXPECT_EQ(victory->title->text(), c.title);
    // The Parts' winner keeps the gold place, and goes by its name there.
    const std::string gold = c.finishers.empty() ? c.winner : c.finishers.front();
    EXPECT_TRUE(OnGold(gold));
    EXPECT_EQ(engine.scenes().Find(gold)->GetComponent<platform::Text>()->text(), c.names[0]);
    for (size_t i = 0; i < victory->standings.size(); ++i) {
      const auto& row = victory->standings[i];
      ASSERT_EQ(row.row->activeInHierarchy(), i < c.places.size()) << i;
      if (i >= c.places.size()) continue;
      EXPECT_EQ(row.place->text(), VictoryController::Ordinal(static_cast<int>(i) + 1));
      EXPECT_EQ(row.name->text(), c.names[i]);
      EXPECT_EQ(row.chip->variant(),
                engine.scenes().Find(c.places[i])->GetComponent<platform::Image>()->variant());
    }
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
