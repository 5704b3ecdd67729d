// The screen objects every scene carries: the transition overlay with the scene changer,
// and the camera fit that keeps the scene's frame on screen.
#pragma once

#include "platform/Math.h"
#include "platform/SceneManager.h"

namespace content {

// Adds the overlay "TransitionOverlay" (the process keeps the first one made and drops
// later copies) and "ScreenFrame", an undrawn rectangle of `view` world units centred on
// the origin that the camera keeps in full view.
void AddTransitionOverlay(platform::SceneManager& scenes, platform::Vec2 view);

}  // namespace content
