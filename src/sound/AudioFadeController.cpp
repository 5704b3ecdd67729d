// The fade-in routine.
#include "sound/AudioFadeController.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"

// Drives the fade as a coroutine resumed once a frame, with the player's own volume as its
// progress counter.
platform::Routine AudioFadeController::FadeIn(platform::AudioSource* audioSource, float FadeTime) {
  if (!audioSource) co_return;
  platform::Engine& engine = platform::Engine::Current();
  const platform::ObjectRef player = audioSource->gameObject().ref();
  // Starting at 1 for a FadeTime of zero or less skips the loop, and with it the division by
  // FadeTime.
  audioSource->SetVolume(FadeTime > 0 ? 0.0f : 1.0f);
  audioSource->Play();
  while (audioSource->volume() < 1) {
    const double step = 0.2 * engine.time().deltaTime() / FadeTime;
    audioSource->SetVolume(audioSource->volume() + static_cast<float>(step));
    co_await platform::NextFrame{};
    if (!engine.scenes().Alive(player)) co_return;
  }
  audioSource->SetVolume(1);
}
