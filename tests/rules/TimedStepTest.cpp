// Timed steps: the pause before each automatic action, exact step names, game time that
// stands still at time scale 0, and requests that die with the match scene.
#include <gmock/gmock.h>

#include <string>

#include "RulesFixture.h"
#include "dice/AddDelay.h"

namespace rules_test {
namespace {

class TimedSteps : public RulesFixture {
 protected:
  bool VictoryShown() { return GameVariables::Instance->victoryScreen->activeSelf(); }
  bool Rolled() { return DiceAnimator().currentState() != "dice_idle"; }
};

TEST_F(TimedSteps, ComputerRollComesHalfASecondLater) {
  engine.prefs().Set("SfxPref", "On");
  Open("2Player", false);
  Sounds();
  AddDelay::Delay("aiTurn");
  EXPECT_FALSE(Rolled());
  Wait(0.45);
  EXPECT_FALSE(Rolled());
  EXPECT_THAT(Sounds(), ::testing::IsEmpty());
  Wait(0.1);
  EXPECT_TRUE(Rolled());
  EXPECT_THAT(Sounds(), ::testing::ElementsAre("DiceClick_v1"));
  EXPECT_FALSE(DiceEnabled());
}

TEST_F(TimedSteps, VictoryIsShownAfterOneSecond) {
  Open("2Player", false);
  ASSERT_FALSE(VictoryShown());
  AddDelay::Delay("victory");
  Wait(0.95);
  EXPECT_FALSE(VictoryShown());
  Wait(0.1);
  EXPECT_TRUE(VictoryShown());
}

TEST_F(TimedSteps, SwitchIsForcedHalfASecondLater) {
  Open("2Player", false);
  AddDelay::Delay("switchPlayer");
  Wait(0.45);
  EXPECT_EQ(GameController::currentTeam, "Blue");
  Wait(0.1);
  EXPECT_EQ(GameController::currentTeam, "Yellow");
}

TEST_F(TimedSteps, NamesAreMatchedExactly) {
  for (const char* name : {"Victory", "VICTORY", "victory ", "AiTurn", "aiturn", "SwitchPlayer",
                           "switchplayer", "", "roll"}) {
    SCOPED_TRACE(std::string("\"") + name + "\"");
    Open("2Player", false);
    AddDelay::Delay(name);
    Wait(2);
    EXPECT_FALSE(VictoryShown());
    EXPECT_FALSE(Rolled());
    EXPECT_EQ(GameController::currentTeam, "Blue");
    EXPECT_TRUE(DiceEnabled());
  }
}

TEST_F(TimedSteps, PendingStepWaitsWhileTimeStandsStill) {
  Open("2Player", false);
  Wait(0.2);
  AddDelay::Delay("switchPlayer");
  engine.time().SetTimeScale(0);
  Wait(30);
  EXPECT_EQ(GameController::currentTeam, "Blue");
  engine.time().SetTimeScale(1);
  Wait(0.45);
  EXPECT_EQ(GameController::currentTeam, "Blue");
  Wait(0.1);
  EXPECT_EQ(GameController::currentTeam, "Yellow");
}

TEST_F(TimedSteps, StepRequestedJustBeforeTheSceneIsLeftNeverRuns) {
  for (const char* name : {"switchPlayer", "aiTurn", "victory"}) {
    SCOPED_TRACE(name);
    Open("2Player", false);
    Wait(0.3);
    AddDelay::Delay(name);
    Wait(0.2);
    engine.scenes().LoadScene("GamePlay");
    Wait(2);
    EXPECT_FALSE(VictoryShown());
    EXPECT_FALSE(Rolled());
    EXPECT_EQ(GameController::currentTeam, "Blue");
    EXPECT_TRUE(DiceEnabled());
  }
}

}  // namespace
}  // namespace rules_test
