// Timed steps: the pause before each automatic action, exact step names, game time that
// stands still at time scale 0, and requests that die with the match scene.
#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "RulesFixture.h"
#include "dice/AddDelay.h"

namespace rules_test {
namespace {

class TimedSteps : public RulesFixture {
 protected:
  bool VictoryShown() { return GameVariables::Instance()->victoryScreen->activeSelf(); }
  bool Rolled() { return DiceAnimator().currentState() != "dice_idle"; }
};

// Each step acts its delay after it is requested, and not before: the computer's roll, the
// victory panel, the forced switch, and the switch after a roll with nothing to move.
struct DelayCase {
  const char* what;
  std::function<void()> request;
  double delay;
  std::function<bool()> before, after;  // what holds just before and just after
};

TEST_F(TimedSteps, EachStepActsItsDelayAfterItIsRequested) {
  using Clips = std::vector<std::string>;
  const DelayCase cases[] = {
      {"aiTurn", [] { AddDelay::Delay("aiTurn"); }, 0.5,
       [this] { return !Rolled() && Sounds().empty(); },
       [this] { return Rolled() && Sounds() == Clips{"DiceClick_v1"} && !DiceEnabled(); }},
      {"victory", [] { AddDelay::Delay("victory"); }, 1.0, [this] { return !VictoryShown(); },
       [this] { return VictoryShown(); }},
      {"switchPlayer", [] { AddDelay::Delay("switchPlayer"); }, 0.5,
       [] { return GameController::currentTeam() == "Blue"; },
       [] { return GameController::currentTeam() == "Yellow"; }},
      {"a roll with nothing to move", [this] { RollShown(5); }, 0.5,
       [this] { return GameController::currentTeam() == "Blue" && !DiceEnabled(); },
       [this] { return GameController::currentTeam() == "Yellow" && DiceEnabled(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    engine.prefs().Set("SfxPref", "On");
    Open("2Player", false);
    Sounds();
    c.request();
    Wait(c.delay - 0.05);
    EXPECT_TRUE(c.before());
    Wait(0.1);
    EXPECT_TRUE(c.after());
  }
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
    EXPECT_EQ(GameController::currentTeam(), "Blue");
    EXPECT_TRUE(DiceEnabled());
  }
}

TEST_F(TimedSteps, PendingStepWaitsWhileTimeStandsStill) {
  Open("2Player", false);
  Wait(0.2);
  AddDelay::Delay("switchPlayer");
  engine.time().SetTimeScale(0);
  Wait(30);
  EXPECT_EQ(GameController::currentTeam(), "Blue");
  engine.time().SetTimeScale(1);
  Wait(0.45);
  EXPECT_EQ(GameController::currentTeam(), "Blue");
  Wait(0.1);
  EXPECT_EQ(GameController::currentTeam(), "Yellow");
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
    EXPECT_EQ(GameController::currentTeam(), "Blue");
    EXPECT_TRUE(DiceEnabled());
  }
}

}  // namespace
}  // namespace rules_test
