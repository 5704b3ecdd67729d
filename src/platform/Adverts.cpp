// The desktop advertising network: test creatives that load after a fixed wait.
#include "platform/Adverts.h"

#include <algorithm>
#include <chrono>

namespace platform {

namespace {

// How long a threaded initialisation takes, as a real network's handshake might.
constexpr std::chrono::milliseconds kThreadInitWait{200};

template <class T>
void Remove(std::vector<T*>& list, T* item) {
  list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

}  // namespace

BannerView::BannerView(Adverts& network, std::string unit, AdSize size)
    : network_(network), unit_(std::move(unit)), size_(size) {
  network_.banners_.push_back(this);
}

BannerView::~BannerView() { Remove(network_.banners_, this); }

void BannerView::LoadAd() {
  loaded_ = false;
  loadsAt_ = network_.LoadDeadline();
}

InterstitialAd::InterstitialAd(Adverts& network, std::string unit)
    : network_(network), unit_(std::move(unit)) {
  network_.interstitials_.push_back(this);
}

InterstitialAd::~InterstitialAd() { Remove(network_.interstitials_, this); }

void InterstitialAd::LoadAd() {
  loaded_ = false;
  failed_ = false;
  loadsAt_ = network_.LoadDeadline();
}

void InterstitialAd::Show() {
  if (!IsLoaded()) return;
  // Only one creative covers the screen at a time.
  if (network_.shownInterstitial()) return;
  shown_ = true;
}

Adverts::~Adverts() { JoinInitialization(); }

void Adverts::Initialize(std::function<void(InitializationStatus)> onComplete) {
  if (!enabled_ || initAt_ || initThread_.joinable() || initialized_) return;
  if (timing_ == AdvertTiming::GameTime) {
    initAt_ = Now() + kInitSeconds;
    onComplete_ = std::move(onComplete);
    return;
  }
  initThread_ = std::thread([this, onComplete = std::move(onComplete)] {
    std::this_thread::sleep_for(kThreadInitWait);
    // The network's own state changes on the main thread; the caller's callback is told here,
    // on this thread, as a real network would.
    mainThread_.Post([this] { initialized_ = true; });
    if (onComplete) onComplete(InitializationStatus{});
  });
}

void Adverts::JoinInitialization() {
  if (initThread_.joinable()) initThread_.join();
}

AdSize Adverts::AnchoredAdaptiveBannerSize(int screenWidth, int screenHeight) {
  // About an eighth of the short side, within the heights networks serve.
  const bool portrait = screenHeight >= screenWidth;
  const int side = portrait ? screenWidth : screenHeight;
  return {screenWidth, std::clamp(side / 8, portrait ? 50 : 32, 90)};
}

const BannerView* Adverts::loadedBanner() const {
  for (const BannerView* b : banners_)
    if (b->loaded()) return b;
  return nullptr;
}

const InterstitialAd* Adverts::shownInterstitial() const {
  for (const InterstitialAd* ad : interstitials_)
    if (ad->shown()) return ad;
  return nullptr;
}

bool Adverts::CloseShown() {
  for (InterstitialAd* ad : interstitials_) {
    if (!ad->shown()) continue;
    ad->shown_ = false;
    ad->loaded_ = false;
    // The handler may destroy the handle: take it out first and touch nothing afterwards.
    std::function<void()> closed = ad->onAdClosed;
    if (closed) closed();
    return true;
  }
  return false;
}

void Adverts::AdvanceAll() {
  if (Due(initAt_)) {
    initAt_.reset();
    initialized_ = true;
    std::function<void(InitializationStatus)> done = std::move(onComplete_);
    onComplete_ = nullptr;
    if (done) done(InitializationStatus{});
  }
  for (BannerView* b : banners_)
    if (Due(b->loadsAt_)) {
      b->loadsAt_.reset();
      b->loaded_ = true;
    }
  for (InterstitialAd* ad : interstitials_)
    if (Due(ad->loadsAt_)) {
      ad->loadsAt_.reset();
      ad->loaded_ = !interstitialLoadsFail_;
      ad->failed_ = interstitialLoadsFail_;
    }
}

void Adverts::OfferEach(Earliest& e) const {
  if (initAt_) e.Offer(*initAt_);
  for (const BannerView* b : banners_)
    if (b->loadsAt_) e.Offer(*b->loadsAt_);
  for (const InterstitialAd* ad : interstitials_)
    if (ad->loadsAt_) e.Offer(*ad->loadsAt_);
}

double Adverts::Now() const {
  return timing_ == AdvertTiming::GameTime ? time_.time() : time_.unscaledTime();
}

std::optional<double> Adverts::LoadDeadline() const {
  // Nothing loads on a network that has not initialised.
  if (!initialized_) return std::nullopt;
  return Now() + kLoadSeconds;
}

}  // namespace platform
