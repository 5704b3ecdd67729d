// The advertising network's completion callback: on the network's own thread in window
// timing, on the main thread's frame in game-time timing.
#include <gtest/gtest.h>

#include <thread>

#include "platform/EngineFixture.h"

namespace {

using platform_test::EngineTest;

// Drives the engine's built-in test network through initialisation, loading, showing and closing.
// Deadlines are reached by jumping the clock, and the threaded case is joined before its results
// are read.
class AdvertsTest : public EngineTest {};

TEST_F(AdvertsTest, CompletionArrivesOnTheNetworksThreadOrInTheFrameByTiming) {
  struct Case {
    platform::AdvertTiming timing;
    bool onMainThread;
  };
  for (const Case c : {Case{platform::AdvertTiming::Thread, false},
                       Case{platform::AdvertTiming::GameTime, true}}) {
    SCOPED_TRACE(c.onMainThread);
    platform::Engine fresh;
    platform::Adverts& network = fresh.adverts();
    network.testNetwork().SetTiming(c.timing);
    std::thread::id calledOn;
    int calls = 0;
    network.Initialize([&](platform::InitializationStatus) {
      calledOn = std::this_thread::get_id();
      ++calls;
    });
    // Shares the counter with the first callback, so a total of 1 shows that this one was dropped.
    network.Initialize([&](platform::InitializationStatus) { ++calls; });
    if (c.timing == platform::AdvertTiming::GameTime) {
      EXPECT_EQ(calls, 0);
      ASSERT_TRUE(fresh.JumpToNextDeadline());
      EXPECT_DOUBLE_EQ(fresh.time().time(), platform::TestAdvertNetwork::kInitSeconds);
    }
    // The callback writes calls and calledOn without a lock, so under Thread timing they may be
    // read only after this join.
    network.JoinInitialization();
    EXPECT_EQ(calls, 1) << "a second initialisation was started";
    EXPECT_EQ(calledOn == std::this_thread::get_id(), c.onMainThread);
    fresh.Frame(platform::kFrameSeconds);
    EXPECT_TRUE(network.initialized());
  }
}

TEST_F(AdvertsTest, InterstitialHandleMayBeDestroyedByItsOwnClosedNotification) {
  platform::Adverts& network = engine.adverts();
  network.Initialize(nullptr);
  ASSERT_TRUE(engine.JumpToNextDeadline());
  auto ad = std::make_unique<platform::InterstitialAd>(network, "unit");
  // Captures the owning pointer by reference, so the handle is already gone when the callback
  // returns into CloseShown.
  ad->onAdClosed = [&ad] { ad.reset(); };
  ad->LoadAd();
  EXPECT_FALSE(ad->IsLoaded());
  // The first jump completed initialisation; this one completes the load, which was still pending
  // a line earlier.
  ASSERT_TRUE(engine.JumpToNextDeadline());
  ASSERT_TRUE(ad->IsLoaded());
  ad->Show();
  EXPECT_EQ(network.shownInterstitial(), ad.get());
  EXPECT_TRUE(network.CloseShown());
  EXPECT_EQ(ad, nullptr);
  EXPECT_EQ(network.shownInterstitial(), nullptr);
}

}  // namespace
