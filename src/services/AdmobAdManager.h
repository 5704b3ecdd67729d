// The process-wide advert manager. Until the advertising facility has initialised and
// loaded an interstitial, a request to show one only logs that none is ready.
#pragma once

#include <string_view>

#include "platform/Component.h"

class AdmobAdManager : public platform::Component {
 public:
  std::string_view ClassName() const override { return "AdmobAdManager"; }
  static AdmobAdManager* instance;

  void Awake() override;
  void OnDestroy() override;
  void ShowInterstitialAd();

 private:
  bool interstitialReady_ = false;
};
