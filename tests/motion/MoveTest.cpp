// Walking a piece: the single step out of the yard, the block-by-block walk with its sounds
// and timing, what is looked at on the way, the finish block, and taps during a move.
#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "MotionFixture.h"
#include "platform/Audio.h"
#include "turn/GameController.h"

namespace motion_test {
namespace {

using platform::Vec2;
using ::testing::ElementsAre;

// Passes every start and stop on to the recorder, and shows the board to a test at the
// moment a clip starts.
class WatchingBackend : public platform::AudioBackend {
 public:
  WatchingBackend(platform::Engine& engine, std::function<void(const std::string&)> onStart)
      : engine_(engine), onStart_(std::move(onStart)) {
    engine_.audio().SetBackend(this);
  }
  ~WatchingBackend() override { engine_.audio().SetBackend(nullptr); }
  void Started(const platform::AudioSource& source, const platform::AudioClip& clip,
               bool oneShot) override {
    onStart_(clip.name);
    engine_.audio().recorder().Started(source, clip, oneShot);
  }
  void Stopped(const platform::AudioSource& source) override {
    engine_.audio().recorder().Stopped(source);
  }

 private:
  platform::Engine& engine_;
  std::function<void(const std::string&)> onStart_;
};

using PieceMovement = MotionFixture;

TEST_F(PieceMovement, YardPieceStepsOntoStepOneWithTheOpeningSoundOnly) {
  engine.prefs().Set("SfxPref", "On");
  Open("2Player", false);
  Force(6);
  ASSERT_TRUE(Roll());
  Settle();
  Effects();

  ASSERT_TRUE(Tap("Blue", 2));
  Settle();

  EXPECT_EQ(Step("Blue", 2), 1);
  EXPECT_VEC2_NEAR(WorldAt("Blue", 2), Block("Blue", 1)->position().xy(), 1e-5);
  EXPECT_THAT(Effects(), ElementsAre("opening"));
  for (int k : {0, 1, 3}) EXPECT_TRUE(InYard("Blue", k)) << k;
  // After a six the same colour rolls again.
  EXPECT_EQ(GameController::currentTeam(), "Blue");
  EXPECT_TRUE(DiceEnabled());
}

TEST_F(PieceMovement, SixFromStepTenWalksToSixteenOneBlockEveryFifthOfASecond) {
  engine.prefs().Set("SfxPref", "On");
  Open("2Player", false);
  Place("Blue", 0, 10);
  Place("Blue", 1, 30);
  Place("Blue", 2, 57);
  Place("Blue", 3, 57);
  PlaceAtBlue("Yellow", 0, 13);
  const int passedStep = Step("Yellow", 0);
  const Vec2 passedAt = WorldAt("Yellow", 0);
  Force(6);
  ASSERT_TRUE(Roll());
  Settle();
  Effects();

  ASSERT_TRUE(Tap("Blue", 0));
  const double start = Now();
  // Sine ease-in halfway through a step.
  const float half = 1.0f - std::cos(0.5f * std::numbers::pi_v<float> / 2.0f);
  for (int k = 1; k <= 6; ++k) {
    SCOPED_TRACE(k);
    const Vec2 from = Block("Blue", 9 + k)->position().xy();
    const Vec2 to = Block("Blue", 10 + k)->position().xy();
    RunUntil(start + 0.2 * (k - 1) + 0.1);
    // While it walks the piece already belongs to the block it walks to.
    EXPECT_EQ(Step("Blue", 0), 10 + k);
    EXPECT_VEC2_NEAR(WorldAt("Blue", 0),
                     (Vec2{from.x + (to.x - from.x) * half, from.y + (to.y - from.y) * half}),
                     1e-4);
    RunUntil(start + 0.2 * k);
    EXPECT_VEC2_NEAR(WorldAt("Blue", 0), to, 1e-4);
  }
  Settle();

  EXPECT_EQ(Step("Blue", 0), 16);
  EXPECT_VEC2_NEAR(WorldAt("Blue", 0), Block("Blue", 16)->position().xy(), 1e-5);
  EXPECT_THAT(Effects(), ElementsAre("playerWalk", "playerWalk", "playerWalk", "playerWalk",
                                     "playerWalk", "playerWalk"));
  // The enemy passed on the way is left alone.
  EXPECT_EQ(Step("Yellow", 0), passedStep);
  EXPECT_EQ(WorldAt("Yellow", 0), passedAt);
  EXPECT_EQ(GameController::currentTeam(), "Blue");
  EXPECT_TRUE(DiceEnabled());
}

TEST_F(PieceMovement, FinishBlockPlaysVictoryAfterTheLayoutAndKeepsTheTurn) {
  engine.prefs().Set("SfxPref", "On");
  Open("2Player", false);
  Place("Blue", 0, 57);
  Place("Blue", 1, 57);
  Place("Blue", 2, 56);
  bool heard = false;
  Vec2 scaleHeard{}, atHeard{};
  WatchingBackend watch(engine, [&](const std::string& clip) {
    if (clip != "playerHomeReach") return;
    heard = true;
    scaleHeard = ScaleOf("Blue", 2);
    atHeard = LocalAt("Blue", 2);
  });
  Effects();
  Force(1);
  ASSERT_TRUE(Roll());
  Settle();

  ASSERT_TRUE(heard);
  EXPECT_EQ(Step("Blue", 2), 57);
  // Laid out already: third of three, two thirds of the base size, at three quarters of
  // the block's width.
  const Vec2 base = GameVariables::GetOriginalPlayerScale();
  EXPECT_VEC2_NEAR(scaleHeard, (Vec2{base.x / 1.5f, base.y / 1.5f}), 1e-5);
  EXPECT_NEAR(atHeard.x, Block("Blue", 57)->localPosition().x + 0.25f, 1e-5);
  EXPECT_THAT(Effects(), ElementsAre("DiceClick_v1", "playerWalk", "playerHomeReach"));
  // The win check, not the turn switch: a 1 and still Blue's roll.
  EXPECT_EQ(GameController::currentTeam(), "Blue");
  EXPECT_TRUE(DiceEnabled());
}

TEST_F(PieceMovement, TappingAgainDuringAMoveStartsNoSecondMove) {
  Open("2Player", false);
  Place("Blue", 0, 10);
  Place("Blue", 1, 20);
  Force(3);
  ASSERT_TRUE(Roll());
  Settle();

  ASSERT_TRUE(Tap("Blue", 0));
  EXPECT_FALSE(Tap("Blue", 0));
  Wait(0.05);
  EXPECT_FALSE(Tap("Blue", 0));
  EXPECT_FALSE(Tap("Blue", 1));
  Settle();

  EXPECT_EQ(Step("Blue", 0), 13);
  EXPECT_EQ(Step("Blue", 1), 20);
  EXPECT_VEC2_NEAR(WorldAt("Blue", 0), Block("Blue", 13)->position().xy(), 1e-5);
  EXPECT_EQ(GameController::currentTeam(), "Yellow");
}

}  // namespace
}  // namespace motion_test
