// The ad manager through the engine's advertising network in game-time mode: the states of
// the interstitial slot, the units it asks for, the single instance and adverts turned off.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/EngineFixture.h"
#include "services/AdmobAdManager.h"

namespace {

using platform_test::EngineTest;

// Drives the ad manager by loading a scene that creates it and then jumping the engine from one
// pending completion to the next. With the default timing the first jump finishes initialisation
// and the second finishes loading, so two jumps take a new manager to a ready interstitial. The
// tests reach the manager through its static instance, so a scene has to be loaded before they ask
// for its state. Taking the log also empties it, so each comparison sees only what was logged
// since the previous one.
const std::string kNotReady = "Interstitial ad is not ready yet";

class AdmobAdManagerTest : public EngineTest {
 protected:
  // The second argument of Create is the tag by which the duplicate test counts the managers. A
  // different scene name lets a test bring in a second manager while the first is kept.
  void LoadAdScene(const std::string& name = "Ads") {
    LoadNew(name, [](platform::SceneManager& s) {
      s.Create("AdManager", "Service").AddComponent<AdmobAdManager>();
    });
  }
  // Runs frames up to the next pending completion.
  void Jump() { ASSERT_TRUE(engine.JumpToNextDeadline()); }
  AdmobAdManager& manager() { return *AdmobAdManager::instance(); }
  std::string State() { return std::string(manager().InterstitialState()); }
};

TEST_F(AdmobAdManagerTest, InterstitialSlotRunsItsCycleAndOnlyAReadyOneIsShown) {
  LoadAdScene();
  struct Step {
    const char* what;
    std::function<void()> act;
    const char* state;
  };
  // The steps build on each other, so their order matters. Closing the shown advert leads straight
  // back to "loading" without a further call, and one more jump makes the replacement ready.
  const std::vector<Step> steps = {
      {"before initialisation", [] {}, "none"},
      {"initialised", [this] { Jump(); }, "loading"},
      {"loaded", [this] { Jump(); }, "ready"},
      {"shown", [this] { manager().ShowInterstitialAd(); }, "shown"},
      {"closed", [this] { EXPECT_TRUE(engine.adverts().CloseShown()); }, "loading"},
      {"loaded again", [this] { Jump(); }, "ready"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.act();
    EXPECT_EQ(State(), step.state);
    // The step itself must log nothing. Taking the log here also leaves it empty for the check
    // after the show request.
    EXPECT_TRUE(engine.log().Take().empty());
    // A show request in the ready state would use up the advert, and the "shown" step after it
    // would then find nothing to show.
    if (State() == "ready") continue;
    // Any other state: a show request only logs, and changes nothing.
    manager().ShowInterstitialAd();
    EXPECT_EQ(engine.log().Take(), std::vector<std::string>{kNotReady});
    EXPECT_EQ(State(), step.state);
  }
  // The cycle ends with an advert loaded but not shown, so there is nothing to close.
  EXPECT_FALSE(engine.adverts().CloseShown()) << "nothing is on screen";
}

TEST_F(AdmobAdManagerTest, TestSettingPicksTheNetworksTestUnits) {
  // The units reach the manager either through the network's settings, which it copies when
  // it starts (as `ludo play` configures it), or written into its fields afterwards.
  struct Case {
    bool isTestAd;
    bool throughSettings;
    const char* banner;
    const char* interstitial;
  };
  const Case cases[] = {
      {true, false, platform::Adverts::kTestBannerUnit, platform::Adverts::kTestInterstitialUnit},
      {false, false, "own-banner", "own-interstitial"},
      {true, true, platform::Adverts::kTestBannerUnit, platform::Adverts::kTestInterstitialUnit},
      {false, true, "own-banner", "own-interstitial"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "isTestAd " << c.isTestAd << ", settings " << c.throughSettings);
    // A new engine for each case keeps settings and units of the previous case out. The scope
    // makes it the current engine, so manager() finds the instance created in it.
    platform::Engine fresh;
    platform::EngineScope freshScope(fresh);
    fresh.scenes().RegisterScene("Ads", [](platform::SceneManager& s) {
      s.Create("AdManager").AddComponent<AdmobAdManager>();
    });
    // Settings must be in place before the scene loads, because the manager copies them when it
    // starts.
    if (c.throughSettings)
      fresh.adverts().SetSettings({c.isTestAd, "own-banner", "own-interstitial"});
    fresh.scenes().LoadScene("Ads");
    // The fields can be written only once the scene has created the manager, and they are set
    // before the first jump so that the requests after initialisation use them.
    if (!c.throughSettings) {
      manager().isTestAd = c.isTestAd;
      manager().bannerId = "own-banner";
      manager().interstitialId = "own-interstitial";
    }
    ASSERT_TRUE(fresh.JumpToNextDeadline());
    ASSERT_TRUE(fresh.JumpToNextDeadline());
    ASSERT_TRUE(manager().bannerLoaded());
    EXPECT_EQ(manager().bannerView->unit(), c.banner);
    EXPECT_EQ(manager().interstitialAd->unit(), c.interstitial);
    const platform::BannerView* onScreen = fresh.adverts().loadedBanner();
    ASSERT_NE(onScreen, nullptr);
    // The banner is asked for at the full width of the screen, whichever unit it uses.
    EXPECT_EQ(onScreen->size().width, fresh.system().screenWidth());
  }
}

TEST_F(AdmobAdManagerTest, CopyBroughtByALaterSceneDestroysItselfAndRequestsNothing) {
  LoadAdScene("First");
  AdmobAdManager* first = AdmobAdManager::instance();
  // Both completions are used up before the second scene loads, so a deadline found at the end of
  // the test can only come from the copy.
  Jump();
  Jump();
  ASSERT_EQ(State(), "ready");
  const platform::InterstitialAd* preloaded = first->interstitialAd.get();

  LoadAdScene("Second");
  EXPECT_EQ(AdmobAdManager::instance(), first);
  EXPECT_EQ(scenes().FindAllWithTag("Service").size(), 1u);
  EXPECT_EQ(first->interstitialAd.get(), preloaded) << "the preloaded advert was replaced";
  EXPECT_EQ(State(), "ready");
  EXPECT_FALSE(engine.JumpToNextDeadline()) << "the copy started something";
}

TEST_F(AdmobAdManagerTest, AdvertsTurnedOffNeverBecomeReady) {
  // Adverts are turned off before the scene loads, since the manager begins its work there.
  engine.adverts().SetEnabled(false);
  LoadAdScene();
  EXPECT_FALSE(engine.JumpToNextDeadline());
  Frames(3);
  EXPECT_EQ(State(), "none");
  EXPECT_FALSE(manager().bannerLoaded());
  manager().ShowInterstitialAd();
  EXPECT_EQ(engine.log().Take(), std::vector<std::string>{kNotReady});
}

TEST_F(AdmobAdManagerTest, FailedLoadIsAskedForAgainAtTheNextShowRequest) {
  engine.adverts().testNetwork().SetInterstitialLoadsFail(true);
  LoadAdScene();
  Jump();
  Jump();
  ASSERT_TRUE(manager().interstitialAd->loadFailed());
  // The state still reads "loading" after a failed load; only loadFailed() tells the two apart.
  EXPECT_EQ(State(), "loading");
  engine.adverts().testNetwork().SetInterstitialLoadsFail(false);
  // This one request does two things: it logs that nothing is ready, and it starts a new load,
  // which clears the failure and needs one jump to finish.
  manager().ShowInterstitialAd();
  EXPECT_EQ(engine.log().Take(), std::vector<std::string>{kNotReady});
  EXPECT_FALSE(manager().interstitialAd->loadFailed());
  Jump();
  EXPECT_EQ(State(), "ready");
}

TEST_F(AdmobAdManagerTest, ThreadedInitialisationReachesTheManagerOnlyOnTheMainThread) {
  // The timing is chosen before the scene loads because loading it starts the initialisation.
  engine.adverts().testNetwork().SetTiming(platform::AdvertTiming::Thread);
  LoadAdScene();
  engine.adverts().JoinInitialization();
  // The network's thread has finished; its news waits in the main-thread queue.
  EXPECT_FALSE(engine.mainThread().empty());
  EXPECT_EQ(State(), "none");
  EXPECT_FALSE(engine.adverts().initialized());
  // Running a frame empties the main-thread queue, and only then do the network and the manager
  // see the initialisation as done.
  Frame();
  EXPECT_TRUE(engine.adverts().initialized());
  EXPECT_EQ(State(), "loading");
}

}  // namespace
