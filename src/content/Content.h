// Registers everything authored with an engine: the scenes, object templates, sound clips,
// the kinds of the sprites the renderer draws, and the named entry points that the scenes'
// bindings call.
#pragma once

#include "platform/Engine.h"

namespace content {

void RegisterContent(platform::Engine& engine);
void RegisterHandlers(platform::HandlerRegistry& handlers);

}  // namespace content
