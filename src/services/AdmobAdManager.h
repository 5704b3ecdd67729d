// The process-wide advert manager: initialises the advertising network once, then keeps a
// bottom banner up and an interstitial preloaded, which the screens ask it to show.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "match/MatchEvents.h"
#include "platform/Adverts.h"
#include "platform/Component.h"
#include "platform/Engine.h"

class AdmobAdManager : public platform::Component, public MatchEvents {
 public:
  std::string_view ClassName() const override { return "AdmobAdManager"; }
  static AdmobAdManager*& instance() { return platform::ClassWide<State>().instance; }

  // When true the network's test units are used instead of the configured ones. These three
  // are copied from the network's settings when this manager becomes the instance.
  bool isTestAd = true;
  // The game's own ad units; empty unless configured.
  std::string bannerId;
  std::string interstitialId;

  std::unique_ptr<platform::BannerView> bannerView;
  std::unique_ptr<platform::InterstitialAd> interstitialAd;

  void Awake() override;
  void OnDestroy() override;

  // Called by the network when initialisation has finished, possibly on another thread:
  // moves the banner and interstitial requests onto the main thread.
  static void HandleInitCompleteAction(platform::Adverts& network,
                                       platform::InitializationStatus status);
  void RequestBanner();
  void RequestAndLoadInterstitialAd();
  // Shows the preloaded interstitial, or logs that none is ready.
  void ShowInterstitialAd();
  // Every match start asks for an interstitial.
  void Started() override { ShowInterstitialAd(); }

  // The interstitial slot as headless runs report it: "none", "loading", "ready" or "shown";
  // a failed load counts as loading, since the next show request asks for a new one.
  std::string_view InterstitialState() const;
  bool bannerLoaded() const { return bannerView && bannerView->loaded(); }

 private:
  // The class-wide state above, one record per match world.
  struct State {
    AdmobAdManager* instance = nullptr;
  };
};
