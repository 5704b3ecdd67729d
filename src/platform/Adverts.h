// The advertising facility the game shows its adverts through: initialisation, a bottom
// banner, interstitials and the hop onto the main thread, served by an AdvertNetwork: the
// desktop test network unless a build sets its own, the null network while adverts are off.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/AdvertNetwork.h"
#include "platform/MainThreadQueue.h"
#include "platform/TestAdvertNetwork.h"
#include "platform/Time.h"

namespace platform {

class Adverts;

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

// What the game holds of one advert: its unit and how its last load went. Destroying the
// handle drops the advert.
class Advert {
 public:
  Advert(const Advert&) = delete;
  Advert& operator=(const Advert&) = delete;
  const std::string& unit() const { return unit_; }
  // The last load ended without an advert; nothing happens until it is loaded again.
  bool loadFailed() const { return failed_; }

 protected:
  Advert(Adverts& adverts, std::string unit) : adverts_(adverts), unit_(std::move(unit)) {}
  ~Advert();
  // A new load begins: the advert that was loaded, if any, is gone.
  void Unload() {
    loaded_ = false;
    failed_ = false;
  }

  Adverts& adverts_;
  bool loaded_ = false;

 private:
  friend class AdvertNetwork;
  std::string unit_;
  bool failed_ = false;
};

// A banner anchored at the bottom of the screen.
class BannerView : public Advert {
 public:
  BannerView(Adverts& adverts, std::string unit, AdSize size);
  ~BannerView();

  void LoadAd();
  bool loaded() const { return loaded_; }
  AdSize size() const { return size_; }

 private:
  AdSize size_;
};

// A full-screen advert: loaded ahead, shown on demand, closed by the player.
class InterstitialAd : public Advert {
 public:
  InterstitialAd(Adverts& adverts, std::string unit);
  ~InterstitialAd();

  void LoadAd();
  bool IsLoaded() const { return loaded_ && !shown_; }
  // Puts the loaded advert on screen; nothing when it has not loaded.
  void Show();
  bool shown() const { return shown_; }
  // Called on the main thread when the player closes the advert; the handle may be
  // destroyed from inside it.
  std::function<void()> onAdClosed;

 private:
  friend class Adverts;
  friend class AdvertNetwork;
  bool shown_ = false;
};

class Adverts {
 public:
  // The network's own test units, which always serve test creatives.
  static constexpr const char* kTestBannerUnit = "test-banner";
  static constexpr const char* kTestInterstitialUnit = "test-interstitial";

  Adverts(Time& time, MainThreadQueue& mainThread) : mainThread_(mainThread), test_(time) {}
  Adverts(const Adverts&) = delete;
  Adverts& operator=(const Adverts&) = delete;

  // The network the adverts come from (nullptr: the test network); set before initialisation.
  void SetNetwork(AdvertNetwork* network) { network_ = network ? network : &test_; }
  // The desktop test network, which serves unless another is set.
  TestAdvertNetwork& testNetwork() { return test_; }
  // Off: the null network stands in, so that no advert ever loads. Set before initialisation.
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  void SetSettings(AdvertSettings settings) { settings_ = std::move(settings); }
  const AdvertSettings& settings() const { return settings_; }

  // Starts the network's initialisation, the first time only; `onComplete` may be called on
  // another thread.
  void Initialize(std::function<void(InitializationStatus)> onComplete);
  bool initialized() const { return initialized_; }
  // Runs `fn` on the main thread at its next frame update; callable from any thread.
  void RunOnMainThread(std::function<void()> fn) { mainThread_.Post(std::move(fn)); }
  // Blocks until a threaded initialisation has handed over its result (teardown, tests).
  void JoinInitialization() { network().JoinInitialization(); }

  // The banner size for the screen's orientation at the full screen width.
  static AdSize AnchoredAdaptiveBannerSize(int screenWidth, int screenHeight);

  // What is on screen, for drawing: the loaded banner and the shown interstitial, if any.
  const BannerView* loadedBanner() const;
  const InterstitialAd* shownInterstitial() const;
  // The player's press on the shown interstitial's close button; false when none is shown.
  bool CloseShown();

  // The network's completions that are due; once per frame.
  void Advance() { network().Advance(); }
  // The game time of the network's next completion, when it completes on game time.
  void OfferDeadlines(Earliest& e) const { network().OfferDeadlines(e); }
  // The unscaled time of the network's next completion, when it completes on real time (a
  // threaded initialisation posts to the main thread instead).
  std::optional<double> NextUnscaledDeadline() const { return network().NextUnscaledDeadline(); }

 private:
  friend class Advert;
  friend class BannerView;
  friend class InterstitialAd;
  AdvertNetwork& network() const { return enabled_ ? *network_ : null_; }

  MainThreadQueue& mainThread_;
  bool enabled_ = true;
  AdvertSettings settings_;
  bool initializing_ = false;
  bool initialized_ = false;
  std::vector<BannerView*> banners_;
  std::vector<InterstitialAd*> interstitials_;
  mutable NullAdvertNetwork null_;
  AdvertNetwork* network_ = &test_;
  // Last, so that its initialisation thread is joined while the rest is still there.
  TestAdvertNetwork test_;
};

}  // namespace platform
