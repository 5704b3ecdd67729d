// The home screen's "Statistics" panel: a row of matches played and won for each game type
// and for all matches against the computer, the best place and the current winning streak.
#pragma once

#include "platform/GameObject.h"
#include "platform/SceneManager.h"

namespace content {

// The hidden panel "StatisticsPanel"; the screen writes its figures when it opens.
platform::GameObject& AddStatistics(platform::SceneManager& s);

}  // namespace content
