// `ludo serve`: the game server, hosting online rooms (and, with --web, the page).
#pragma once

#include "app/CommandLine.h"

namespace app {

Subcommand MakeServeCommand();

}  // namespace app
