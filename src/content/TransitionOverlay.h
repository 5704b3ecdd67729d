// The screen objects every scene carries: the transition overlay with the scene changer,
// and the camera fit that keeps the scene's frame on screen.
#pragma once

#include "platform/Math.h"
#include "platform/SceneManager.h"

namespace content {

// Every scene's frame is 16 x 25 world units centred on the origin, and its content stays
// above this height: the strip under it, and whatever the screen shows below the frame, is
// left to the advert banner. The lowest content is the match's last-roll face under a bottom
// dice (down to -11.1); on a screen wider than the frame, which it fits by height, the banner
// is held to this strip.
inline constexpr float kBannerRoomTop = -11.2f;

// Adds the overlay "TransitionOverlay" (the process keeps the first one made and drops
// later copies) and "ScreenFrame", an undrawn rectangle of `view` world units centred on
// the origin that the camera keeps in full view.
// Returns the frame.
platform::GameObject& AddTransitionOverlay(platform::SceneManager& scenes, platform::Vec2 view);

}  // namespace content
