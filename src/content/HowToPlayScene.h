// The "How to play" panel, shown from the home screen and from the pause pop-up: a small
// picture of the board drawn with the game's own pieces, blocks and dice, and a few short
// lines on the rules.
#pragma once

#include <string>

#include "platform/GameObject.h"
#include "platform/SceneManager.h"

namespace content {

// The panel "HowToPlayPanel", hidden; its close button calls `closeHandler`.
platform::GameObject& AddHowToPlay(platform::SceneManager& s, std::string closeHandler);

}  // namespace content
