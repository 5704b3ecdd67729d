// The music's fade-in: a routine that restarts an audio player at volume 0 and raises it
// frame by frame on game time.
#pragma once

#include "platform/Audio.h"
#include "platform/Routine.h"

class AudioFadeController {
 public:
  // Restarts `audioSource` from the beginning of its clip at volume 0, then adds
  // 0.2 x frame duration / `FadeTime` every frame until it reaches 1: full volume comes after
  // 5 x `FadeTime` seconds. The mute flag is never touched. The routine ends early when the
  // player's object goes away; a `FadeTime` that is not positive gives full volume at once.
  static platform::Routine FadeIn(platform::AudioSource* audioSource, float FadeTime);
};
