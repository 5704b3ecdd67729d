// The in-match sound effects, played by name under the "SfxPref" preference: every effect
// first stops the main effects player, so a new step cuts off the previous one.
#pragma once

#include <string_view>

#include "platform/Audio.h"
#include "platform/Component.h"

class SFXController : public platform::Component {
 public:
  std::string_view ClassName() const override { return "SFXController"; }

  static const platform::AudioClip* diceClip;
  static const platform::AudioClip* WalkingSound;
  static const platform::AudioClip* ComeFromHomeSound;
  static const platform::AudioClip* KillSound;
  static const platform::AudioClip* victoryClip;
  static platform::AudioSource* audioSource;
  static platform::AudioSource* victorySource;

  void Start() override;
  void OnDestroy() override;
  // "dice", "Walk", "ComeFromHome", "Kill" or "victory"; any other name (or an empty one)
  // only stops the main player.
  static void PlaySound(std::string_view source);
  // Kept as the turn controller's hook on every change of turn; it has no effect.
  static void StopSound() {}
};
