// The button click, heard in every scene: one process-wide object plays it, and a copy that a
// later scene brings along removes itself as soon as it is created.
#pragma once

#include <string_view>

#include "platform/Audio.h"
#include "platform/Component.h"
#include "platform/Engine.h"

class UISoundController : public platform::Component {
 public:
  std::string_view ClassName() const override { return "UISoundController"; }

  static UISoundController*& instance() { return platform::ClassWide<State>().instance; }
  static const platform::AudioClip*& buttonClip() {
    return platform::ClassWide<State>().buttonClip;
  }
  // The second audio player of the live instance's object: the click player.
  static platform::AudioSource*& audioSource() { return platform::ClassWide<State>().audioSource; }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  // Plays the click once unless "SfxPref" is "Off"; nothing is stopped, so fast taps overlap.
  // Safe to call before any instance has started: it is then silent.
  static void ButtonSound();

 private:
  // The class-wide state above, one record per match world.
  struct State {
    UISoundController* instance = nullptr;
    const platform::AudioClip* buttonClip = nullptr;
    platform::AudioSource* audioSource = nullptr;
  };
};
