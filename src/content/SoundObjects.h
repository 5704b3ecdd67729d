// The scenes' sound objects: the background music player "MusicGameObject" (home screen and
// match) and the victory screen's jingle player.
#pragma once

#include "platform/SceneManager.h"

namespace content {

// Adds "MusicGameObject", whose first player loops the background tune from its start.
void AddMusic(platform::SceneManager& s);
// Adds the jingle player inside `victoryPanel`, so it starts when the victory screen is first
// shown.
void AddVictorySound(platform::SceneManager& s, platform::GameObject& victoryPanel);

}  // namespace content
