// The menu screens' two arrangements, chosen from the screen's shape whenever the camera is
// fitted. Upright, everything stays where its scene was built, in the 16 x 25 portrait frame.
// Sideways, a lower and wider frame with two columns, and the tall panels scaled to its height
// with their buttons kept a finger's size.
#pragma once

#include <vector>

#include "platform/Math.h"
#include "platform/SceneManager.h"

namespace content {

// Where an object of a menu scene stands when the screen is held sideways.
struct MenuSpot {
  const char* name;
  platform::Vec2 sideways;
};

// Makes the scene's screen frame follow the screen's shape: the objects named in `spots` move
// between where they were built and their sideways places, and the panels named in `panels`
// shrink to fit a sideways screen's height.
void ArrangeMenu(platform::SceneManager& scenes, platform::GameObject& frame,
                 const std::vector<MenuSpot>& spots, const std::vector<const char*>& panels);

}  // namespace content
