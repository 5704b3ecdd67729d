// The desktop advertising network, which behaves like a real one and serves test creatives:
// initialisation on a thread of its own after a short wait (a window) or at a fixed point of
// game time (headless runs), each load a fixed wait after it is asked for, and a loaded
// interstitial shown at once.
#pragma once

#include <functional>
#include <optional>
#include <thread>
#include <vector>

#include "platform/AdvertNetwork.h"
#include "platform/Time.h"

namespace platform {

// How the network's background work completes.
enum class AdvertTiming {
  // Initialisation ends 1 s of game time after it was asked, a load 1 s after its request.
  GameTime,
  // Initialisation ends on a thread of its own after a short wait; loads take 1 s of real time.
  Thread,
};

class TestAdvertNetwork : public AdvertNetwork {
 public:
  static constexpr double kLoadSeconds = 1.0;
  static constexpr double kInitSeconds = 1.0;

  explicit TestAdvertNetwork(Time& time) : time_(time) {}
  ~TestAdvertNetwork() override { JoinInitialization(); }
  TestAdvertNetwork(const TestAdvertNetwork&) = delete;
  TestAdvertNetwork& operator=(const TestAdvertNetwork&) = delete;

  void SetTiming(AdvertTiming timing) { timing_ = timing; }
  // When set, interstitial loads that end later end without an advert, as with no fill or
  // no network.
  void SetInterstitialLoadsFail(bool fail) { interstitialLoadsFail_ = fail; }

  void Initialize(std::function<void(InitializationStatus)> done) override;
  void LoadBanner(BannerView& banner) override;
  void LoadInterstitial(InterstitialAd& ad) override;
  void Show(InterstitialAd& ad) override { Shown(ad); }
  void Forget(const Advert& ad) override;
  void Advance() override {
    if (initAt_ || !loads_.empty()) AdvanceAll();
  }
  void OfferDeadlines(Earliest& e) const override {
    if (timing_ == AdvertTiming::GameTime) OfferEach(e);
  }
  std::optional<double> NextUnscaledDeadline() const override;
  void JoinInitialization() override;

 private:
  struct Load {
    Advert* ad;
    bool interstitial;
    double at;
  };
  void Begin(Advert& ad, bool interstitial);
  void AdvanceAll();
  void OfferEach(Earliest& e) const;
  double Now() const;
  bool Due(double at) const { return Now() >= at - kTimeEpsilon; }

  Time& time_;
  AdvertTiming timing_ = AdvertTiming::GameTime;
  bool interstitialLoadsFail_ = false;
  // A game-time initialisation under way: when it ends, and whom it tells.
  std::optional<double> initAt_;
  std::function<void(InitializationStatus)> done_;
  std::thread initThread_;
  std::vector<Load> loads_;
};

}  // namespace platform
