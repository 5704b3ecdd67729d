// The scene objects that carry the review prompt, the analytics logger and the notification
// handler; every scene that may open first holds them.
#pragma once

#include "platform/SceneManager.h"

namespace content {

void AddServiceObjects(platform::SceneManager& s);

}  // namespace content
