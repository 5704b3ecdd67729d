// The match scene "GamePlay": the board with its labelled blocks and yards, the pieces, the
// dice and its spots, the turn banners, markers and indicators, the in-match panels and the
// objects that carry the match's components.
#pragma once

#include "platform/SceneManager.h"

namespace content {

inline constexpr const char* kGamePlayScene = "GamePlay";

void BuildGamePlayScene(platform::SceneManager& scenes);
// The puff effect templates "Puff_effect_blue", "_yellow", "_green" and "_red".
void RegisterPuffTemplates(platform::SceneManager& scenes);

}  // namespace content
