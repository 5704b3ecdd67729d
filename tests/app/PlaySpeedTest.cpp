// `ludo play --speed`: the speeds the command line takes, the real rests it plans, and the
// engine frames it runs over a stretch of real time: one plain frame at speed 1, frames ending
// at each deadline when faster, and the game's pause still holding the game time.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/FrameRest.h"
#include "session/PlaySpeed.h"
#include "support/LudoProcess.h"

namespace {

using app::PlaySpeed;
using platform::FrameRest;

TEST(PlaySpeedTest, SpeedsOutsideOneToAHundredAreRefused) {
  for (const std::string speed : {"0", "0.5", "101", "fast"}) {
    const auto run = test_support::RunLudo({"play", "--speed", speed, "--no-adverts"});
    EXPECT_EQ(run.status, 2) << speed;
    EXPECT_NE(run.err.find("--speed"), std::string::npos) << speed << ": " << run.err;
  }
}

TEST(PlaySpeedTest, RestsAreShortenedButNotBelowTheFullFrameRate) {
  const struct {
    double speed;
    std::optional<double> wait, expected;
  } cases[] = {
      {1, 1.0, 1.0},
      {1, std::nullopt, std::nullopt},
      {10, std::nullopt, std::nullopt},
      {10, 1.0, 0.1},
      {10, FrameRest::kFullRatePeriod, FrameRest::kFullRatePeriod},
      {10, 0.001, 0.001},
      // 0.01 s would be faster than the full frame rate.
      {50, 0.5, FrameRest::kFullRatePeriod},
  };
  for (const auto& c : cases) {
    const std::optional<double> real = PlaySpeed(c.speed).RealWait(c.wait);
    ASSERT_EQ(real.has_value(), c.expected.has_value()) << c.speed;
    if (real) {
      EXPECT_DOUBLE_EQ(*real, *c.expected) << c.speed << " " << *c.wait;
    }
  }
}

class PlaySpeedFrames : public ::testing::Test {
 protected:
  // Delayed calls at these game times, each noting the game time it ran at.
  void CallAt(const std::vector<double>& times) {
    platform::GameObject& owner = engine.scenes().Create("Owner");
    for (double t : times)
      engine.scheduler().After(owner, t, [this] { calledAt.push_back(engine.time().time()); });
  }
  std::optional<double> Planned() {
    return FrameRest::Of(engine, true, false, false).NextFrameAfter();
  }

  platform::Engine engine;
  platform::EngineScope scope{engine};
  std::vector<double> calledAt;
};

TEST_F(PlaySpeedFrames, AtSpeedOneTheStretchIsOneFrame) {
  CallAt({1.0});
  PlaySpeed(1).Advance(engine, 1.25, Planned(), true, false);
  EXPECT_EQ(engine.time().frameCount(), 1u);
  EXPECT_DOUBLE_EQ(engine.time().time(), 1.25);
  EXPECT_EQ(calledAt, (std::vector<double>{1.25}));
}

TEST_F(PlaySpeedFrames, FasterFramesEndAtEachDeadlineAndCoverTheWholeStretch) {
  CallAt({1.0, 1.5});
  PlaySpeed(10).Advance(engine, 0.2, Planned(), true, false);
  // 0 to 1.0, 1.0 to 1.5, and the rest of the 2 s in one frame, nothing being due.
  EXPECT_EQ(engine.time().frameCount(), 3u);
  EXPECT_DOUBLE_EQ(engine.time().time(), 2.0);
  EXPECT_DOUBLE_EQ(engine.time().unscaledTime(), 2.0);
  ASSERT_EQ(calledAt.size(), 2u);
  EXPECT_DOUBLE_EQ(calledAt[0], 1.0);
  EXPECT_DOUBLE_EQ(calledAt[1], 1.5);
}

TEST_F(PlaySpeedFrames, TheGamesPauseStillStopsTheGameClock) {
  CallAt({1.0});
  engine.time().SetTimeScale(0);
  PlaySpeed(10).Advance(engine, 0.2, Planned(), true, false);
  EXPECT_DOUBLE_EQ(engine.time().time(), 0.0);
  EXPECT_DOUBLE_EQ(engine.time().unscaledTime(), 2.0);
  EXPECT_TRUE(calledAt.empty());
  engine.time().SetTimeScale(1);
  PlaySpeed(10).Advance(engine, 0.2, Planned(), true, false);
  EXPECT_EQ(calledAt, (std::vector<double>{1.0}));
}

}  // namespace
