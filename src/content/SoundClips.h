// The game's sound effects and background music, synthesised in code at start-up so that no
// sound files ship with the game.
#pragma once

#include <string_view>

#include "platform/Audio.h"

namespace content {

// Synthesises every clip and registers it under its resource name.
void RegisterSoundClips(platform::Audio& audio);

// The clip of that resource name, synthesised afresh (the same samples on every call). A name
// we do not make gives a clip with no samples.
platform::AudioClip SynthesiseClip(std::string_view name);

}  // namespace content
