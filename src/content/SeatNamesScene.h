// The names panel of the game selection screen and the entry points its buttons call.
#pragma once

#include "platform/Engine.h"
#include "platform/SceneManager.h"

namespace content {

// The panel (hidden) with a row per colour and Done, and the object that runs it.
void AddSeatNamesPanel(platform::SceneManager& s);
// "SeatNamesPanel.OpenClicked", "SeatNamesPanel.EditClicked" (with a colour) and
// "SeatNamesPanel.DoneClicked".
void RegisterSeatNamesHandlers(platform::HandlerRegistry& handlers);

}  // namespace content
