// A short buzz of the phone on a capture and on a six, while sound effects are on ("SfxPref"
// is "On"): the match's events felt as well as heard, where the device can vibrate.
#pragma once

#include <string_view>

#include "match/MatchEvents.h"
#include "platform/Component.h"

class VibrationController : public platform::Component, public MatchEvents {
 public:
  // The buzzes' lengths, in milliseconds.
  static constexpr int kSixMs = 40;
  static constexpr int kCaptureMs = 120;

  std::string_view ClassName() const override { return "VibrationController"; }
  void Awake() override {
    MatchEvents::Listen<&MatchEvents::Rolled, &MatchEvents::Captured>(*this);
  }
  void OnDestroy() override { MatchEvents::StopListening(*this); }

  void Rolled(int value) override {
    if (value == 6) Buzz(kSixMs);
  }
  void Captured(const Player&, const Player&) override { Buzz(kCaptureMs); }

 private:
  static void Buzz(int ms);
};
