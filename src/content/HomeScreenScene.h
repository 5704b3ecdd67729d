// The "HomeScreen" scene as authored content, and the entry points its buttons call.
#pragma once

#include "platform/Engine.h"

namespace content {

inline constexpr const char* kHomeScreenScene = "HomeScreen";

// Registers the scene's builder with the engine.
void RegisterHomeScreenScene(platform::Engine& engine);
// Registers the entry points its buttons call.
void RegisterHomeScreenHandlers(platform::HandlerRegistry& handlers);

}  // namespace content
