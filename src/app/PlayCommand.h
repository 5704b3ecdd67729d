// `ludo play`: the game in a resizable window, from the home screen or straight into a
// match, played with the mouse or touch. Its set-up, shared with `ludo screenshot`, the
// rendering tests and the browser page, is in GameSetup.h.
#pragma once

#include "app/CommandLine.h"
#include "session/GameSetup.h"

namespace app {

Subcommand MakePlayCommand();

}  // namespace app
