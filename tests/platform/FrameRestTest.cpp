// The window loop's rests: when the next frame is due from what the engine tells, how much
// time the frame after a rest covers, and a main-thread post waking the loop.
#include <gmock/gmock.h>

#include <atomic>
#include <optional>
#include <thread>

#include "EngineFixture.h"
#include "platform/FrameRest.h"

namespace platform_test {
namespace {

// The first tests check the arithmetic on hand-filled FrameRest values, the later ones on values
// that FrameRest::Of takes from a live engine. NextFrameAfter gives the wait in real seconds, or
// no value when only an event can bring the next frame. After the wait, FrameSeconds takes the
// time that really passed together with the planned wait and gives the length to pass to
// Engine::Frame.
struct WaitCase {
  const char* name;
  FrameRest rest;
  std::optional<double> wait;
};

// Starts from the default state, so each row of the table sets only the fields that matter to it.
FrameRest Rest(auto&& change) {
  FrameRest r;
  change(r);
  return r;
}

TEST(FrameRestTest, NextFrameComesAtTheFullRateTheLowRateADeadlineOrAnEvent) {
  const double full = FrameRest::kFullRatePeriod;
  const double low = FrameRest::kLoopingPeriod;
  const WaitCase cases[] = {
      {"nothing pending: only an event", FrameRest{}, std::nullopt},
      {"input was just handled", Rest([](FrameRest& r) { r.wantsFrames = true; }), full},
      {"wanted frames run while hidden", Rest([](FrameRest& r) {
         r.wantsFrames = true;
         r.visible = false;
       }),
       full},
      {"something moves", Rest([](FrameRest& r) { r.moving = true; }), full},
      {"a hidden window waits for the move's end", Rest([](FrameRest& r) {
         // A hidden window need not draw the steps of a move, so only the deadline counts: 10.5 -
         // 10 gives 0.5.
         r.moving = true;
         r.visible = false;
         r.gameTime = 10;
         r.gameDeadline = 10.5;
       }),
       0.5},
      {"a looping touch", Rest([](FrameRest& r) { r.looping = true; }), low},
      {"a hidden looping touch draws nothing", Rest([](FrameRest& r) {
         r.looping = true;
         r.visible = false;
       }),
       std::nullopt},
      {"a deadline sooner than the looping frame", Rest([](FrameRest& r) {
         // The earlier of the two wins: 3.04 - 3 gives 0.04, which is shorter than the looping
         // period.
         r.looping = true;
         r.gameTime = 3;
         r.gameDeadline = 3.04;
       }),
       0.04},
      {"game time running twice as fast", Rest([](FrameRest& r) {
         // Two game seconds remain and pass at double speed, so the real wait is (3 - 1) / 2 = 1.
         r.gameTime = 1;
         r.gameDeadline = 3;
         r.timeScale = 2;
       }),
       1.0},
      {"game time standing still", Rest([](FrameRest& r) {
         // At scale 0 the game deadline is never reached, and dividing by the scale would give no
         // usable wait.
         r.gameDeadline = 2;
         r.timeScale = 0;
       }),
       std::nullopt},
      {"a deadline already passed", Rest([](FrameRest& r) {
         // The difference is -1, and it is raised to 0 because a wait cannot be negative.
         r.gameTime = 5;
         r.gameDeadline = 4;
       }),
       0.0},
      {"an advert load on the unscaled clock, game time paused", Rest([](FrameRest& r) {
         // The paused game deadline is ignored, while the unscaled clock still runs: 7.25 - 7
         // gives 0.25.
         r.gameDeadline = 2;
         r.timeScale = 0;
         r.unscaledTime = 7;
         r.unscaledDeadline = 7.25;
       }),
       0.25},
  };
  for (const WaitCase& c : cases) {
    const std::optional<double> wait = c.rest.NextFrameAfter();
    // Both sides must agree on whether there is a wait at all before either value is read.
    ASSERT_EQ(wait.has_value(), c.wait.has_value()) << c.name;
    if (wait) {
      EXPECT_NEAR(*wait, *c.wait, 1e-12) << c.name;
    }
  }
}

TEST(FrameRestTest, APlannedRestCountsInFullButAStallDoesNot) {
  const double longest = FrameRest::kLongestFrame;
  EXPECT_DOUBLE_EQ(FrameRest::FrameSeconds(2.5, 2.5), 2.5);
  EXPECT_DOUBLE_EQ(FrameRest::FrameSeconds(2.501, 2.5), 2.501);
  // Time beyond the plan is capped at one longest frame, so 60 seconds after a planned 2.5 count
  // as 2.5 plus that limit. Without a plan only the limit remains, and a negative time counts as
  // 0.
  EXPECT_DOUBLE_EQ(FrameRest::FrameSeconds(60, 2.5), 2.5 + longest);
  EXPECT_DOUBLE_EQ(FrameRest::FrameSeconds(60, std::nullopt), longest);
  EXPECT_DOUBLE_EQ(FrameRest::FrameSeconds(0.01, std::nullopt), 0.01);
  EXPECT_DOUBLE_EQ(FrameRest::FrameSeconds(-1, 0.0), 0.0);
}

using FrameRestEngineTest = EngineTest;

TEST_F(FrameRestEngineTest, ARestEndsAtTheDelayedCallInRealTimeAndItsFrameMeetsIt) {
  GameObject& o = scenes().Create("o");
  int calls = 0;
  engine.scheduler().After(o, 1.5, [&calls] { ++calls; });
  engine.time().SetTimeScale(0.5);
  Frame();

  const FrameRest rest = FrameRest::Of(engine, true, false, false);
  EXPECT_FALSE(rest.moving);
  const std::optional<double> wait = rest.NextFrameAfter();
  ASSERT_TRUE(wait.has_value());
  // The frame above used up half of kFrameSeconds in game time. What is left of the 1.5 is divided
  // by the scale of 0.5 to give real seconds, 3 - kFrameSeconds in all.
  EXPECT_NEAR(*wait, (1.5 - 0.5 * kFrameSeconds) / 0.5, 1e-9);

  // The loop wakes a little late, as a real wait does.
  engine.Frame(FrameRest::FrameSeconds(*wait + 0.002, wait));
  EXPECT_EQ(calls, 1);
  // With the only delayed call done nothing is pending, so the next rest has no end of its own.
  EXPECT_TRUE(engine.Idle());
  EXPECT_FALSE(FrameRest::Of(engine, true, false, false).NextFrameAfter().has_value());
}

TEST_F(FrameRestEngineTest, ARunningTweenMovesAndInputOrAnUpdatingComponentWantsTheNextFrame) {
  GameObject& o = scenes().Create("o");
  // A frame runs before the first readings, so that they describe an engine at rest and not one
  // with a new object.
  Frame();
  EXPECT_FALSE(FrameRest::Of(engine, true, false, false).moving);
  EXPECT_FALSE(FrameRest::Of(engine, true, false, false).wantsFrames);
  EXPECT_TRUE(FrameRest::Of(engine, true, false, true).wantsFrames);
  scenes().Create("updating").AddComponent<Probe>(calls, true);
  Frame();
  EXPECT_TRUE(FrameRest::Of(engine, false, false, false).wantsFrames);
  TweenParams move;
  move.to = {1, 1};
  move.duration = 1;
  engine.tweens().Start(o, std::move(move));
  // Starting the tween is enough; no frame has to run before it counts as moving.
  EXPECT_TRUE(FrameRest::Of(engine, true, false, false).moving);
}

TEST_F(FrameRestEngineTest, APostFromAnotherThreadWakesTheMainThread) {
  // The wake function may run on the posting thread, so the counter is atomic.
  std::atomic<int> wakes{0};
  engine.mainThread().SetWake([&wakes] { ++wakes; });
  std::thread worker([this] { engine.mainThread().Post([] {}); });
  // The worker must have finished before the wake function is removed and the counter is read.
  worker.join();
  engine.mainThread().SetWake(nullptr);
  EXPECT_EQ(wakes.load(), 1);
  // No frame has run since the post, so the task is still queued and asks for a frame.
  EXPECT_TRUE(FrameRest::Of(engine, false, false, false).wantsFrames);
}

}  // namespace
}  // namespace platform_test
