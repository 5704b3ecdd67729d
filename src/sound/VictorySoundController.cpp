// The victory jingle and the music's return.
#include "sound/VictorySoundController.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "sound/AudioFadeController.h"
#include "sound/SoundPreferences.h"

// Replaces the background music with a jingle and brings the music back. Start stops the music,
// plays the jingle and hands the fade to the scheduler without waiting for the jingle to end.
// StopAudio then reaches only the jingle, through the class-wide player.
void VictorySoundController::Start() {
  platform::Engine& engine = platform::Engine::Current();
  platform::GameObject* music = engine.scenes().Find("MusicGameObject");
  platform::AudioSource* musicPlayer =
      music ? music->GetComponent<platform::AudioSource>() : nullptr;
  if (musicPlayer) musicPlayer->Stop();

  victoryClip() = engine.audio().Load("victorySound");
  audioSource() = gameObject().GetComponent<platform::AudioSource>();
  if (audioSource() && SoundPreferences::Is(engine.prefs(), SoundPreferences::kSfx, "On"))
    audioSource()->PlayOneShot(victoryClip());

  // With a FadeTime of 1 the volume gains 0.2 a second, so it is full after 5 seconds.
  if (musicPlayer)
    engine.scheduler().Start(gameObject(), AudioFadeController::FadeIn(musicPlayer, 1.0f));
}

void VictorySoundController::OnDestroy() {
  // The jingle player dies with this object; a later StopAudio must not reach it.
  if (audioSource() == gameObject().GetComponent<platform::AudioSource>()) audioSource() = nullptr;
}

void VictorySoundController::StopAudio() {
  if (audioSource()) audioSource()->Stop();
}
