// The advertising network the game shows its adverts through: initialisation, a bottom
// banner, interstitials and the hop onto the main thread. This desktop network serves test
// creatives, on its own timer (a window) or at fixed points of game time (headless runs).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/MainThreadQueue.h"
#include "platform/Time.h"

namespace platform {

class Adverts;

// How the network's background work completes.
enum class AdvertTiming {
  // Initialisation ends 1 s of game time after it was asked, a load 1 s after its request.
  GameTime,
  // Initialisation ends on a thread of its own after a short wait; loads take 1 s of real time.
  Thread,
};

// What initialisation reports to its completion callback.
struct InitializationStatus {
  bool complete = true;
};

// What the game's advert manager is set up with: whether the network's test units stand in
// for the game's own, and those own units. Set before the manager's scene opens; the manager
// takes a copy when it starts.
struct AdvertSettings {
  bool isTestAd = true;
  std::string bannerId;
  std::string interstitialId;
};

struct AdSize {
  int width = 0;
  int height = 0;
  bool operator==(const AdSize&) const = default;
};

// A banner anchored at the bottom of the screen. Destroying the handle removes the banner.
class BannerView {
 public:
  BannerView(Adverts& network, std::string unit, AdSize size);
  ~BannerView();
  BannerView(const BannerView&) = delete;
  BannerView& operator=(const BannerView&) = delete;

  void LoadAd();
  bool loaded() const { return loaded_; }
  const std::string& unit() const { return unit_; }
  AdSize size() const { return size_; }

 private:
  friend class Adverts;
  Adverts& network_;
  std::string unit_;
  AdSize size_;
  std::optional<double> loadsAt_;
  bool loaded_ = false;
};

// A full-screen advert: loaded ahead, shown on demand, closed by the player.
class InterstitialAd {
 public:
  InterstitialAd(Adverts& network, std::string unit);
  ~InterstitialAd();
  InterstitialAd(const InterstitialAd&) = delete;
  InterstitialAd& operator=(const InterstitialAd&) = delete;

  void LoadAd();
  bool IsLoaded() const { return loaded_ && !shown_; }
  // Puts the loaded advert on screen; nothing when it has not loaded.
  void Show();
  bool shown() const { return shown_; }
  // The last load ended without an advert; nothing happens until it is loaded again.
  bool loadFailed() const { return failed_; }
  const std::string& unit() const { return unit_; }
  // Called on the main thread when the player closes the advert; the handle may be
  // destroyed from inside it.
  std::function<void()> onAdClosed;

 private:
  friend class Adverts;
  Adverts& network_;
  std::string unit_;
  std::optional<double> loadsAt_;
  bool loaded_ = false;
  bool shown_ = false;
  bool failed_ = false;
};

class Adverts {
 public:
  // The network's own test units, which always serve test creatives.
  static constexpr const char* kTestBannerUnit = "test-banner";
  static constexpr const char* kTestInterstitialUnit = "test-interstitial";
  static constexpr double kLoadSeconds = 1.0;
  static constexpr double kInitSeconds = 1.0;

  Adverts(Time& time, MainThreadQueue& mainThread) : time_(time), mainThread_(mainThread) {}
  ~Adverts();
  Adverts(const Adverts&) = delete;
  Adverts& operator=(const Adverts&) = delete;

  void SetTiming(AdvertTiming timing) { timing_ = timing; }
  // Off: initialisation never completes, so no advert ever loads.
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  bool enabled() const { return enabled_; }
  void SetSettings(AdvertSettings settings) { settings_ = std::move(settings); }
  const AdvertSettings& settings() const { return settings_; }
  // When set, later interstitial loads end without an advert, as with no fill or no network.
  void SetInterstitialLoadsFail(bool fail) { interstitialLoadsFail_ = fail; }

  // Starts initialisation; `onComplete` may be called on another thread.
  void Initialize(std::function<void(InitializationStatus)> onComplete);
  bool initialized() const { return initialized_; }
  // Runs `fn` on the main thread at its next frame update; callable from any thread.
  void RunOnMainThread(std::function<void()> fn) { mainThread_.Post(std::move(fn)); }
  // Blocks until a threaded initialisation has handed over its result (teardown, tests).
  void JoinInitialization();

  // The banner size for the screen's orientation at the full screen width.
  static AdSize AnchoredAdaptiveBannerSize(int screenWidth, int screenHeight);

  // What is on screen, for drawing: the loaded banner and the shown interstitial, if any.
  const BannerView* loadedBanner() const;
  const InterstitialAd* shownInterstitial() const;
  // The player's press on the shown interstitial's close button; false when none is shown.
  bool CloseShown();

  // Completes the loads and the game-time initialisation that are due; once per frame.
  void Advance() {
    if (Busy()) AdvanceAll();
  }
  // The game time of the next completion, in game-time mode.
  void OfferDeadlines(Earliest& e) const {
    if (timing_ == AdvertTiming::GameTime && Busy()) OfferEach(e);
  }
  // The unscaled time of the next load's completion, in thread mode (a threaded
  // initialisation posts to the main thread instead).
  std::optional<double> NextUnscaledDeadline() const {
    Earliest e;
    if (timing_ == AdvertTiming::Thread && Busy()) OfferEach(e);
    return e.value();
  }

 private:
  // Whether anything may still complete: an initialisation or an advert of any state.
  bool Busy() const { return initAt_ || !banners_.empty() || !interstitials_.empty(); }
  void AdvanceAll();
  void OfferEach(Earliest& e) const;
  friend class BannerView;
  friend class InterstitialAd;
  double Now() const;
  std::optional<double> LoadDeadline() const;
  bool Due(const std::optional<double>& at) const { return at && Now() >= *at - kTimeEpsilon; }

  Time& time_;
  MainThreadQueue& mainThread_;
  AdvertTiming timing_ = AdvertTiming::GameTime;
  bool enabled_ = true;
  AdvertSettings settings_;
  bool interstitialLoadsFail_ = false;
  bool initialized_ = false;
  std::optional<double> initAt_;
  std::function<void(InitializationStatus)> onComplete_;
  std::thread initThread_;
  std::vector<BannerView*> banners_;
  std::vector<InterstitialAd*> interstitials_;
};

}  // namespace platform
