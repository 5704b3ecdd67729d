// Registers everything authored with an engine: the scenes, object templates, sound clips
// and the named entry points that the scenes' bindings call.
#pragma once

#include "platform/Engine.h"

namespace content {

void RegisterContent(platform::Engine& engine);
void RegisterHandlers(platform::HandlerRegistry& handlers);

}  // namespace content
