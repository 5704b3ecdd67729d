// The seam between the adverts and the network that serves them: the null network (set, or
// standing in while adverts are off) never loads or shows anything, and a network a build sets
// is asked for everything and its reports reach the handles.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/EngineFixture.h"

namespace {

using platform::Advert;
using platform::BannerView;
using platform::InitializationStatus;
using platform::InterstitialAd;
using platform_test::EngineTest;

// Puts one set of advert calls through two kinds of network. The first test runs them against
// networks that stay silent and checks that no state changes and no deadline appears. The second
// plugs in a network that writes down each request and holds its answers until the test hands them
// over, so the state can be checked between a request and its report. Handles, engine and network
// point at one another, so the order in which they are created and destroyed matters.
class AdvertNetworkTest : public EngineTest {
 protected:
  platform::Adverts& adverts() { return engine.adverts(); }
};

TEST_F(AdvertNetworkTest, TheNullNetworkNeverLoadsOrShowsAnything) {
  // Declared outside the loop so that it outlives each engine that is given its address.
  platform::NullAdvertNetwork null;
  const struct {
    const char* name;
    std::function<void(platform::Adverts&)> setUp;
  } cases[] = {
      {"set as the network", [&null](platform::Adverts& a) { a.SetNetwork(&null); }},
      {"adverts off", [](platform::Adverts& a) { a.SetEnabled(false); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    platform::Engine fresh;
    platform::EngineScope freshScope(fresh);
    platform::Adverts& network = fresh.adverts();
    c.setUp(network);
    bool told = false;
    network.Initialize([&told](InitializationStatus) { told = true; });
    BannerView banner(network, "banner", {320, 50});
    InterstitialAd ad(network, "interstitial");
    banner.LoadAd();
    ad.LoadAd();
    // Checked before the frames below run, while a deadline set by Initialize or LoadAd would
    // still be pending.
    EXPECT_FALSE(fresh.JumpToNextDeadline()) << "something is due on the null network";
    for (int i = 0; i < 600; ++i) fresh.Frame(platform::kFrameSeconds);
    ad.Show();
    EXPECT_FALSE(told);
    EXPECT_FALSE(network.initialized());
    EXPECT_EQ(network.loadedBanner(), nullptr);
    EXPECT_FALSE(ad.IsLoaded());
    EXPECT_EQ(network.shownInterstitial(), nullptr);
    EXPECT_FALSE(network.CloseShown());
    EXPECT_EQ(network.NextUnscaledDeadline(), std::nullopt);
  }
}

// A network that records what it is asked and reports only when told to.
class ScriptedNetwork : public platform::AdvertNetwork {
 public:
  std::vector<std::string> asked;
  std::function<void(InitializationStatus)> done;

  void Initialize(std::function<void(InitializationStatus)> d) override {
    asked.push_back("initialize");
    // Kept rather than called, so initialisation stays pending until the test calls done itself.
    done = std::move(d);
  }
  void LoadBanner(BannerView& banner) override { asked.push_back("load " + banner.unit()); }
  void LoadInterstitial(InterstitialAd& ad) override { asked.push_back("load " + ad.unit()); }
  void Show(InterstitialAd& ad) override {
    asked.push_back("show " + ad.unit());
    // Reports at once, so shownInterstitial() already names the advert when Show returns.
    Shown(ad);
  }
  void Forget(const Advert& ad) override { asked.push_back("forget " + ad.unit()); }
  using AdvertNetwork::Loaded;
};

TEST_F(AdvertNetworkTest, ANetworkABuildSetsIsAskedForEverythingAndItsReportsArrive) {
  ScriptedNetwork network;
  adverts().SetNetwork(&network);
  // Held by pointer so the banner can be destroyed mid-test, which is what produces "forget
  // banner".
  auto banner = std::make_unique<BannerView>(adverts(), "banner", platform::AdSize{320, 50});
  InterstitialAd ad(adverts(), "card");
  bool closed = false;
  ad.onAdClosed = [&closed] { closed = true; };

  // Nothing loads before the network has initialised, and it is asked to initialise once.
  banner->LoadAd();
  adverts().Initialize(nullptr);
  adverts().Initialize(nullptr);
  // The network gets a callable even though both callers passed nullptr.
  ASSERT_TRUE(network.done);
  network.done(InitializationStatus{});
  EXPECT_FALSE(adverts().initialized()) << "the news of initialisation waits for the frame";
  Frame();
  ASSERT_TRUE(adverts().initialized());

  banner->LoadAd();
  ad.LoadAd();
  ad.Show();
  EXPECT_EQ(adverts().shownInterstitial(), nullptr) << "shown before it has loaded";
  ScriptedNetwork::Loaded(*banner, true);
  ScriptedNetwork::Loaded(ad, false);
  EXPECT_EQ(adverts().loadedBanner(), banner.get());
  EXPECT_TRUE(ad.loadFailed());
  // A failed load does not use up the handle: the same one asks again, giving the second "load
  // card".
  ad.LoadAd();
  ScriptedNetwork::Loaded(ad, true);
  ad.Show();
  EXPECT_EQ(adverts().shownInterstitial(), &ad);
  EXPECT_TRUE(adverts().CloseShown());
  EXPECT_TRUE(closed);
  banner.reset();
  EXPECT_EQ(adverts().loadedBanner(), nullptr);
  // Calls held back leave no entry: the banner's load before initialisation, the second Initialize
  // and the Show before loading. The ad is still alive here, so only the banner is forgotten.
  EXPECT_EQ(network.asked, (std::vector<std::string>{"initialize", "load banner", "load card",
                                                     "load card", "show card", "forget banner"}));
  // The fixture's engine outlives this local network, so its pointer is withdrawn before the
  // network goes out of scope.
  adverts().SetNetwork(nullptr);
}

}  // namespace
