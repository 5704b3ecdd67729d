// Sound effects by name.
#include "sound/SFXController.h"

#include <cstring>
#include <string_view>

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace {

// Whether `text` is the literal; compared with a length known at compile time, which
// needs no library call.
template <size_t N>
bool Is(std::string_view text, const char (&literal)[N]) {
  return text.size() == N - 1 && std::memcmp(text.data(), literal, N - 1) == 0;
}

}  // namespace

const platform::AudioClip* SFXController::diceClip = nullptr;
const platform::AudioClip* SFXController::WalkingSound = nullptr;
const platform::AudioClip* SFXController::ComeFromHomeSound = nullptr;
const platform::AudioClip* SFXController::KillSound = nullptr;
const platform::AudioClip* SFXController::victoryClip = nullptr;
platform::AudioSource* SFXController::audioSource = nullptr;
platform::AudioSource* SFXController::victorySource = nullptr;

void SFXController::Start() {
  auto& audio = platform::Engine::Current().audio();
  diceClip = audio.Load("DiceClick_v1");
  WalkingSound = audio.Load("playerWalk");
  ComeFromHomeSound = audio.Load("opening");
  KillSound = audio.Load("cut");
  victoryClip = audio.Load("playerHomeReach");
  auto players = gameObject().GetComponents<platform::AudioSource>();
  audioSource = players.size() > 0 ? players[0] : nullptr;
  victorySource = players.size() > 1 ? players[1] : nullptr;
}

void SFXController::OnDestroy() {
  // The players die with this object; forget them so a later call cannot reach them.
  auto players = gameObject().GetComponents<platform::AudioSource>();
  for (auto* p : players) {
    if (audioSource == p) audioSource = nullptr;
    if (victorySource == p) victorySource = nullptr;
  }
}

void SFXController::PlaySound(std::string_view source) {
  auto& prefs = platform::Engine::Current().prefs();
  if (const std::string* sfx = prefs.Find("SfxPref"); sfx && Is(*sfx, "Off")) return;
  if (audioSource) audioSource->Stop();
  if (source.empty()) return;
  if (Is(source, "dice")) {
    if (audioSource) audioSource->PlayOneShot(diceClip);
  } else if (Is(source, "Walk")) {
    if (audioSource) audioSource->PlayOneShot(WalkingSound);
  } else if (Is(source, "ComeFromHome")) {
    if (audioSource) audioSource->PlayOneShot(ComeFromHomeSound);
  } else if (Is(source, "Kill")) {
    if (audioSource) audioSource->PlayOneShot(KillSound);
  } else if (Is(source, "victory")) {
    if (victorySource) victorySource->PlayOneShot(victoryClip);
  }
}
