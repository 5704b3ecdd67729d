// The advertising network behind Adverts, the seam a build slots its network into: it
// initialises, loads the banners and interstitials asked for, shows a loaded interstitial and
// reports each outcome on the main thread. The null network never initialises, so that no
// advert ever loads.
#pragma once

#include <functional>
#include <optional>

#include "platform/Time.h"

namespace platform {

class Advert;
class BannerView;
class InterstitialAd;

// What initialisation reports to its completion callback.
struct InitializationStatus {
  bool complete = true;
};

class AdvertNetwork {
 public:
  virtual ~AdvertNetwork() = default;
  // Starts initialisation, which Adverts asks for once; `done` is called when it has
  // finished, on the main thread or on one of the network's own.
  virtual void Initialize(std::function<void(InitializationStatus)> done) = 0;
  // Starts loading an advert of the handle's unit, in place of a load of it still under way;
  // the outcome is reported with Loaded.
  virtual void LoadBanner(BannerView& banner) = 0;
  virtual void LoadInterstitial(InterstitialAd& ad) = 0;
  // Puts a loaded interstitial on screen, reported with Shown.
  virtual void Show(InterstitialAd& ad) = 0;
  // The handle is going: nothing more is reported about it.
  virtual void Forget(const Advert& ad) = 0;
  // Once a frame: reports what has completed.
  virtual void Advance() {}
  // The game time of the next report, for a network that completes on game time.
  virtual void OfferDeadlines(Earliest& /*e*/) const {}
  // The unscaled time of the next report, for a network that completes on real time.
  virtual std::optional<double> NextUnscaledDeadline() const { return std::nullopt; }
  // Blocks until work of the network's own threads has been handed over (teardown, tests).
  virtual void JoinInitialization() {}

 protected:
  // Reports, on the main thread: the load of `ad` ended with an advert or without (no fill,
  // no network); `ad` is on screen.
  static void Loaded(Advert& ad, bool filled);
  static void Shown(InterstitialAd& ad);
};

class NullAdvertNetwork : public AdvertNetwork {
 public:
  void Initialize(std::function<void(InitializationStatus)> /*done*/) override {}
  void LoadBanner(BannerView& /*banner*/) override {}
  void LoadInterstitial(InterstitialAd& /*ad*/) override {}
  void Show(InterstitialAd& /*ad*/) override {}
  void Forget(const Advert& /*ad*/) override {}
};

}  // namespace platform
