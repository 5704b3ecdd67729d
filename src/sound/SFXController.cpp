// Sound effects by name.
#include "sound/SFXController.h"

#include <string_view>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "sound/SoundPreferences.h"

// Loads the effect clips into class-wide state and plays them by name. Start takes this object's
// first audio player for the main effects and its second for victory, and a missing player stays
// null and is skipped. The static PlaySound works on that shared state until OnDestroy clears it.
void SFXController::Start() {
  auto& audio = platform::Engine::Current().audio();
  diceClip() = audio.Load("DiceClick_v1");
  WalkingSound() = audio.Load("playerWalk");
  ComeFromHomeSound() = audio.Load("opening");
  KillSound() = audio.Load("cut");
  victoryClip() = audio.Load("playerHomeReach");
  auto players = gameObject().GetComponents<platform::AudioSource>();
  audioSource() = players.size() > 0 ? players[0] : nullptr;
  victorySource() = players.size() > 1 ? players[1] : nullptr;
}

void SFXController::OnDestroy() {
  MatchEvents::StopListening(*this);
  // The players die with this object; forget them so a later call cannot reach them.
  auto players = gameObject().GetComponents<platform::AudioSource>();
  // Pointers to another object's players are left alone.
  for (auto* p : players) {
    if (audioSource() == p) audioSource() = nullptr;
    if (victorySource() == p) victorySource() = nullptr;
  }
}

void SFXController::PlaySound(std::string_view source) {
  if (SoundPreferences::Is(platform::Engine::Current().prefs(), SoundPreferences::kSfx, "Off"))
    return;
  // Victory plays on the second player, so a new effect does not cut it off.
  if (audioSource()) audioSource()->Stop();
  if (source.empty()) return;
  if (source == "dice") {
    if (audioSource()) audioSource()->PlayOneShot(diceClip());
  } else if (source == "Walk") {
    if (audioSource()) audioSource()->PlayOneShot(WalkingSound());
  } else if (source == "ComeFromHome") {
    if (audioSource()) audioSource()->PlayOneShot(ComeFromHomeSound());
  } else if (source == "Kill") {
    if (audioSource()) audioSource()->PlayOneShot(KillSound());
  } else if (source == "victory") {
    if (victorySource()) victorySource()->PlayOneShot(victoryClip());
  }
}
