// Leaving a match at any moment (a move, a capture run-back, a timed step, a delayed call or
// the victory music's fade under way) calls into nothing that has gone, and the next match
// starts clean and plays to its end.
#include <gtest/gtest.h>

#include <string>

#include "screens/TransitionManager.h"
#include "support/MatchFixture.h"
#include "turn/MatchCheck.h"

namespace {

class LeaveMatchTest : public MatchFixture {
 protected:
  // Plays `frames` frames of a match with every turn played automatically.
  void Play(int frames) {
    for (int i = 0; i < frames; ++i) {
      app::AutoPlayer::Act(engine);
      engine.Frame(platform::kFrameSeconds);
    }
  }
  // Plays on until the victory panel is up (or gives up after `limit` s of game time).
  bool PlayToVictory(double limit) {
    return platform::RunUntil(
        engine, [] { return GameVariables::Instance()->victoryScreen->activeInHierarchy(); }, limit,
        [this] { return app::AutoPlayer::Act(engine); });
  }
};

TEST_F(LeaveMatchTest, EveryWayOutAtAnyMomentLeavesNothingBehind) {
  const char* ways[] = {"GameVariables.onYesClick", "BackController.BackFromGamePlay",
                        "VictoryController.ReplayGame", "VictoryController.ReturnHome"};
  // Moments a few frames apart cover the steps of a walk (0.2 s each), the roll, the timed
  // steps and the run-backs of captures.
  for (const char* way : ways)
    for (int frames = 1; frames < 2400; frames += 347) {
      SCOPED_TRACE(std::string(way) + " after " + std::to_string(frames) + " frames");
      Open("QuickAI", true, {"Yellow", "Green", "Red"}, 7);
      Play(frames);
      ASSERT_TRUE(engine.handlers().CallInScene(engine.scenes(), way));
      Wait(1.0);
      const std::string& scene = engine.scenes().activeScene();
      EXPECT_NE(scene, std::string(way) == "VictoryController.ReplayGame" ? "" : "GamePlay");
      EXPECT_FALSE(TransitionManager::instance()->transitionActive);
      EXPECT_EQ(engine.time().timeScale(), 1);

      // The next match starts from the start and plays to its end consistently.
      Open("QuickAI2p", true, {"Green"}, 3);
      Wait(0.1);
      for (const Player* p : *GameVariables::GetAllPlayerObjects())
        EXPECT_EQ(p->GetPlayerBlock(), nullptr);
      EXPECT_EQ(GameController::GetQuickWinners()->size(), 0u);
      ASSERT_TRUE(PlayToVictory(3000));
      EXPECT_FALSE(GameController::GetWinningTeam().empty());
      EXPECT_EQ(MatchCheck::Check(), "");
    }
}

TEST_F(LeaveMatchTest, LeavingDuringTheVictoryMusicFadeStopsIt) {
  Open("QuickAI2p", true, {"Green"}, 3);
  ASSERT_TRUE(PlayToVictory(3000));
  Wait(1.0);  // the music fades back in over 5 s
  ASSERT_TRUE(engine.handlers().CallInScene(engine.scenes(), "VictoryController.ReturnHome"));
  Wait(6.0);
  EXPECT_EQ(engine.scenes().activeScene(), "HomeScreen");
  EXPECT_EQ(engine.scheduler().pendingCount(), 0u);
}

}  // namespace
