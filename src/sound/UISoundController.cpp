// The process-wide click player.
#include "sound/UISoundController.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ProcessWide.h"
#include "sound/SoundPreferences.h"

// Keeps one click player for all scenes: Awake claims the shared instance, Start fills in the
// player and clip, and ButtonSound uses them from anywhere.
void UISoundController::Awake() { platform::ClaimProcessWide(instance(), *this); }

void UISoundController::Start() {
  auto players = gameObject().GetComponents<platform::AudioSource>();
  audioSource() = players.size() > 1 ? players[1] : nullptr;
  buttonClip() = platform::Engine::Current().audio().Load("click_v1");
}

void UISoundController::OnDestroy() {
  // A surplus copy going away must not clear the live instance's player and clip.
  if (instance() != this) return;
  instance() = nullptr;
  audioSource() = nullptr;
  buttonClip() = nullptr;
}

void UISoundController::ButtonSound() {
  if (SoundPreferences::Is(platform::Engine::Current().prefs(), SoundPreferences::kSfx, "Off"))
    return;
  if (audioSource()) audioSource()->PlayOneShot(buttonClip());
}
