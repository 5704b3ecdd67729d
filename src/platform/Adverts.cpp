// The adverts' handles and what is on screen, kept here whatever network serves them; the
// network's loads and initialisation go through the seam.
#include "platform/Adverts.h"

#include <algorithm>
#include <utility>

namespace platform {

namespace {

template <class T>
void Remove(std::vector<T*>& list, T* item) {
  list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

}  // namespace

void AdvertNetwork::Loaded(Advert& ad, bool filled) {
  ad.loaded_ = filled;
  ad.failed_ = !filled;
}

void AdvertNetwork::Shown(InterstitialAd& ad) { ad.shown_ = true; }

Advert::~Advert() { adverts_.network().Forget(*this); }

BannerView::BannerView(Adverts& adverts, std::string unit, AdSize size)
    : Advert(adverts, std::move(unit)), size_(size) {
  adverts_.banners_.push_back(this);
}

BannerView::~BannerView() { Remove(adverts_.banners_, this); }

void BannerView::LoadAd() {
  Unload();
  // Nothing loads on a network that has not initialised.
  if (adverts_.initialized()) adverts_.network().LoadBanner(*this);
}

InterstitialAd::InterstitialAd(Adverts& adverts, std::string unit)
    : Advert(adverts, std::move(unit)) {
  adverts_.interstitials_.push_back(this);
}

InterstitialAd::~InterstitialAd() { Remove(adverts_.interstitials_, this); }

void InterstitialAd::LoadAd() {
  Unload();
  if (adverts_.initialized()) adverts_.network().LoadInterstitial(*this);
}

void InterstitialAd::Show() {
  if (!IsLoaded()) return;
  // Only one creative covers the screen at a time.
  if (adverts_.shownInterstitial()) return;
  adverts_.network().Show(*this);
}

void Adverts::Initialize(std::function<void(InitializationStatus)> onComplete) {
  if (initializing_) return;
  initializing_ = true;
  network().Initialize([this, onComplete = std::move(onComplete)](InitializationStatus status) {
    // These adverts change on the main thread; the caller is told at once, on whichever
    // thread the network tells, as a real network would.
    mainThread_.Post([this] { initialized_ = true; });
    if (onComplete) onComplete(status);
  });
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

}  // namespace platform
