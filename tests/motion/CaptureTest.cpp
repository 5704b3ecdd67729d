// Capture at the end of a move: when nothing is captured, the captured piece's run back
// along its path into its yard with its timing, and the capturing colour's extra roll.
#include <gmock/gmock.h>

#include <ostream>
#include <string>
#include <vector>

#include "MotionFixture.h"
#include "motion/PlayerKillController.h"
#include "turn/GameController.h"

namespace motion_test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

struct Standing {
  const char* colour;
  int k;
  int blueStep;
};
struct QuietLanding {
  const char* name;
  int from;                      // Blue piece 0's step; it moves one block
  std::vector<Standing> others;  // placed before the roll
};
void PrintTo(const QuietLanding& c, std::ostream* os) { *os << c.name; }

const QuietLanding kQuietLandings[] = {
    {"EnemyOnASafeBlock", 8, {{"Yellow", 0, 9}, {"Red", 1, 9}}},
    {"OwnPieceOnly", 20, {{"Blue", 1, 21}}},
    {"EmptyBlockWithEveryEnemyInItsYard", 20, {}},
};

class CaptureQuietLanding : public MotionFixture,
                            public ::testing::WithParamInterface<QuietLanding> {};

TEST_P(CaptureQuietLanding, CapturesNothingAndPassesTheTurn) {
  const QuietLanding& c = GetParam();
  engine.prefs().Set("SfxPref", "On");
  Open("2Player", false);
  Place("Blue", 0, c.from);
  Place("Blue", 2, 57);
  Place("Blue", 3, 57);
  for (const Standing& s : c.others) PlaceAtBlue(s.colour, s.k, s.blueStep);
  std::vector<int> stepsBefore;
  for (const Standing& s : c.others) stepsBefore.push_back(Step(s.colour, s.k));
  Force(1);
  ASSERT_TRUE(Roll());
  Settle();
  if (app::AutoPlayer::ChoiceAwaited()) {
    ASSERT_TRUE(Tap("Blue", 0));
    Settle();
  }

  EXPECT_EQ(Step("Blue", 0), c.from + 1);
  for (size_t i = 0; i < c.others.size(); ++i)
    EXPECT_EQ(Step(c.others[i].colour, c.others[i].k), stepsBefore[i]) << c.others[i].colour;
  EXPECT_THAT(Effects(), Not(Contains("cut")));
  EXPECT_EQ(GameController::currentTeam(), "Yellow");
}

INSTANTIATE_TEST_SUITE_P(Rules, CaptureQuietLanding, ::testing::ValuesIn(kQuietLandings),
                         [](const ::testing::TestParamInfo<QuietLanding>& info) {
                           return std::string(info.param.name);
                         });

using CaptureRun = MotionFixture;

TEST_F(CaptureRun, EnemyOnItsStepTwentyWalksBackEveryBlockAndIsHomeAfterPointSixSevenSeconds) {
  engine.prefs().Set("SfxPref", "On");
  Open("2Player", false);
  Place("Red", 0, 20);
  const int landing = BoardIndex::StepOn(Block("Red", 20), "b");
  Place("Blue", 0, landing - 1);
  Effects();
  Force(1);
  ASSERT_TRUE(Roll());
  ASSERT_TRUE(RunUntilTrue([] { return PlayerKillController::killedPlayer() != nullptr; }));
  const double start = Now();
  EXPECT_THAT(Effects(), ElementsAre("DiceClick_v1", "playerWalk", "cut"));

  // One block of its own path every 0.03 s, down to step 1.
  for (int k = 1; k <= 19; ++k) {
    SCOPED_TRACE(k);
    RunUntil(start + 0.03 * k + 1e-6);
    EXPECT_VEC2_NEAR(LocalAt("Red", 0), Block("Red", 20 - k)->localPosition().xy(), 1e-4);
    EXPECT_FALSE(InYard("Red", 0));
  }
  // Then the hop into the yard, 0.1 s.
  RunUntil(start + 0.67 - 0.005);
  EXPECT_FALSE(InYard("Red", 0));
  EXPECT_FALSE(DiceEnabled());
  RunUntil(start + 0.67 + 0.005);
  EXPECT_TRUE(InYard("Red", 0));
  // Home once: nothing of the capture is left running.
  EXPECT_EQ(engine.tweens().activeCount(), 0u);

  EXPECT_EQ(Step("Blue", 0), landing);
  EXPECT_VEC2_NEAR(WorldAt("Blue", 0), Block("Blue", landing)->position().xy(), 1e-5);
  // A 1, and still Blue's roll.
  EXPECT_EQ(GameController::currentTeam(), "Blue");
  EXPECT_TRUE(DiceEnabled());
  Settle();
  EXPECT_TRUE(InYard("Red", 0));
  EXPECT_THAT(Effects(), Not(Contains("cut")));
}

TEST_F(CaptureRun, OwnPieceOnTheLandingBlockStaysAndTheEnemyIsCaptured) {
  Open("2Player", false);
  Place("Blue", 0, 20);
  Place("Blue", 1, 21);
  Place("Blue", 2, 57);
  Place("Blue", 3, 57);
  PlaceAtBlue("Yellow", 0, 21);
  Force(1);
  ASSERT_TRUE(Roll());
  Settle();
  ASSERT_TRUE(Tap("Blue", 0));
  Settle();

  EXPECT_EQ(Step("Blue", 0), 21);
  EXPECT_EQ(Step("Blue", 1), 21);
  EXPECT_TRUE(InYard("Yellow", 0));
  EXPECT_EQ(GameController::currentTeam(), "Blue");
  EXPECT_TRUE(DiceEnabled());
}

TEST_F(CaptureRun, ComputerSeatThatCapturesRollsAgainByItself) {
  Open("QuickAI2p", true, {"Green"});
  // Blue walks in front of Green's piece, Green captures it and rolls again on its own.
  const int greenFrom = 19;
  const int blueFrom = BoardIndex::StepOn(Block("Green", greenFrom), "b");
  Place("Green", 0, greenFrom);
  Place("Blue", 0, blueFrom);
  Force(1);  // Blue onto Green's step 20
  Force(1);  // Green captures there
  Force(2);  // Green's extra roll
  ASSERT_TRUE(Roll());
  Settle();

  EXPECT_TRUE(InYard("Blue", 0));
  EXPECT_EQ(Step("Green", 0), greenFrom + 1 + 2);
  EXPECT_TRUE(DiceController::forcedValues().empty());
  EXPECT_EQ(GameController::currentTeam(), "Blue");
  EXPECT_TRUE(DiceEnabled());
}

}  // namespace
}  // namespace motion_test
