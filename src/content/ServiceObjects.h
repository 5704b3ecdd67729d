// The scene objects that carry the review prompt, the analytics logger and the notification
// handler; each scene that may be the first to open adds them.
#pragma once

#include "platform/SceneManager.h"

namespace content {

void AddServiceObjects(platform::SceneManager& s);

}  // namespace content
