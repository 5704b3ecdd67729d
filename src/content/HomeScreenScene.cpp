// The "HomeScreen" scene: its layout, panels and buttons.
#include "content/HomeScreenScene.h"

namespace content {

void RegisterHomeScreenScene(platform::Engine&) {}

}  // namespace content
