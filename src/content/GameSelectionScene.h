// The "GameSelection" scene as authored content, and the entry points its buttons call.
#pragma once

#include "platform/Engine.h"

namespace content {

// Registers the scene's builder with the engine.
void RegisterGameSelectionScene(platform::Engine& engine);
// Registers the entry points its buttons call.
void RegisterGameSelectionHandlers(platform::HandlerRegistry& handlers);

}  // namespace content
