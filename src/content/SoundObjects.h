// The match scene's sound objects beyond the music and the effects: the process-wide click
// player and the victory screen's jingle player.
#pragma once

#include "platform/SceneManager.h"

namespace content {

// Adds them to the scene being built; the jingle player sits inside `victoryPanel`, so it
// starts when the victory screen is first shown.
void BuildSoundObjects(platform::SceneManager& s, platform::GameObject& victoryPanel);

}  // namespace content
