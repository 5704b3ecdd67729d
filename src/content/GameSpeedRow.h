// The settings panels' "Game speed" row, the match's "See results" button, and the entry
// points they call.
#pragma once

#include "platform/HandlerRegistry.h"
#include "platform/SceneManager.h"

namespace content {

// Opens the settings panel in the middle and lays the row there: the words "Game speed" over
// three buttons, Normal, Fast and Turbo.
void AddGameSpeedRow(platform::SceneManager& s, platform::GameObject& panel);
// The match's "See results" button among the head-up buttons, hidden until it is offered.
void AddSeeResults(platform::SceneManager& s, platform::GameObject& hud);
void RegisterGameSpeedHandlers(platform::HandlerRegistry& h);

}  // namespace content
