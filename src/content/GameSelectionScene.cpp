// The "GameSelection" scene: its layout, panels and buttons.
#include "content/GameSelectionScene.h"

namespace content {

void RegisterGameSelectionScene(platform::Engine&) {}

}  // namespace content
