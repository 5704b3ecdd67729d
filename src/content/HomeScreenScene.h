// The "HomeScreen" scene as authored content, and the entry points its buttons call.
#pragma once

#include "platform/Engine.h"

namespace content {

inline constexpr const char* kHomeScreenScene = "HomeScreen";

// Registers the scene's builder and its buttons' handlers with the engine.
void RegisterHomeScreenScene(platform::Engine& engine);

}  // namespace content
