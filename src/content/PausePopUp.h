// The match's pause pop-up "Paused": Resume, Leave (the match is kept for Continue), Choose
// another game, the line that says what Leave keeps, and the way to How to play.
#pragma once

#include "platform/GameObject.h"
#include "platform/SceneManager.h"

namespace content {

platform::GameObject& AddPausePopUp(platform::SceneManager& s);

}  // namespace content
