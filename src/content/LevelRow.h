// The row of the computer's level buttons, "Easy", "Normal" and "Hard", as every menu that
// offers it lays it out.
#pragma once

#include <array>

#include "platform/SceneManager.h"

namespace content {

// The row's width in world units.
inline constexpr float kLevelRowWidth = 9.1f;

// The three buttons side by side in `parent`, the row's left edge at `left` and its middle
// at `y`, each calling `handler` with its level's name; each a finger's size on a phone and
// wide enough for its word.
std::array<platform::GameObject*, 3> AddLevelButtons(platform::SceneManager& s,
                                                     platform::GameObject& parent, float left,
                                                     float y, const char* handler);

}  // namespace content
