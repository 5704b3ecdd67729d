// Single-instance advert manager; the interstitial is never ready before the advertising
// network has initialised, and each closed one is replaced by a fresh preload.
#include "services/AdmobAdManager.h"

#include "platform/Engine.h"
#include "platform/ProcessWide.h"

void AdmobAdManager::Awake() {
  if (!platform::ClaimProcessWide(instance(), *this)) return;
  MatchEvents::Listen<&MatchEvents::Started>(*this);
  platform::Adverts& network = platform::Engine::Current().adverts();
  const platform::AdvertSettings& settings = network.settings();
  isTestAd = settings.isTestAd;
  bannerId = settings.bannerId;
  interstitialId = settings.interstitialId;
  network.Initialize([&network](platform::InitializationStatus status) {
    HandleInitCompleteAction(network, status);
  });
}

void AdmobAdManager::OnDestroy() {
  if (instance() != this) return;
  instance() = nullptr;
  MatchEvents::StopListening(*this);
}

void AdmobAdManager::HandleInitCompleteAction(platform::Adverts& network,
                                              platform::InitializationStatus) {
  // Touches no manager here: on the main thread the current one, if any, makes the requests.
  network.RunOnMainThread([] {
    if (!instance()) return;
    instance()->RequestBanner();
    instance()->RequestAndLoadInterstitialAd();
  });
}

void AdmobAdManager::RequestBanner() {
  platform::Engine& engine = platform::Engine::Current();
  const std::string unit = isTestAd ? platform::Adverts::kTestBannerUnit : bannerId;
  bannerView.reset();
  const platform::System& screen = engine.system();
  bannerView = std::make_unique<platform::BannerView>(
      engine.adverts(), unit,
      platform::Adverts::AnchoredAdaptiveBannerSize(screen.screenWidth(), screen.screenHeight()));
  bannerView->LoadAd();
}

void AdmobAdManager::RequestAndLoadInterstitialAd() {
  const std::string unit = isTestAd ? platform::Adverts::kTestInterstitialUnit : interstitialId;
  interstitialAd.reset();
  interstitialAd =
      std::make_unique<platform::InterstitialAd>(platform::Engine::Current().adverts(), unit);
  interstitialAd->onAdClosed = [this] { RequestAndLoadInterstitialAd(); };
  interstitialAd->LoadAd();
}

void AdmobAdManager::ShowInterstitialAd() {
  if (interstitialAd && interstitialAd->IsLoaded()) {
    interstitialAd->Show();
    return;
  }
  platform::Engine::Current().log().Write("Interstitial ad is not ready yet");
  // A failed load is asked for again here; otherwise, with no advert to close, no later
  // request would ever come and the game would show no interstitial for the rest of the run.
  if (interstitialAd && interstitialAd->loadFailed()) RequestAndLoadInterstitialAd();
}

std::string_view AdmobAdManager::InterstitialState() const {
  if (!interstitialAd) return "none";
  if (interstitialAd->shown()) return "shown";
  return interstitialAd->IsLoaded() ? "ready" : "loading";
}
