// Single-instance advert manager; the interstitial is never ready before the advertising
// facility has initialised.
#include "services/AdmobAdManager.h"

#include "platform/Engine.h"

AdmobAdManager* AdmobAdManager::instance = nullptr;

void AdmobAdManager::Awake() {
  auto& scenes = platform::Engine::Current().scenes();
  if (instance && instance != this) {
    scenes.Destroy(gameObject());
    return;
  }
  instance = this;
  scenes.KeepAcrossLoads(gameObject());
}

void AdmobAdManager::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void AdmobAdManager::ShowInterstitialAd() {
  if (!interstitialReady_) {
    platform::Engine::Current().log().Write("Interstitial ad is not ready yet");
    return;
  }
}
