// `ludo loadtest`: rooms of four bots on a running server, measured, as one JSON object.
#pragma once

#include "app/CommandLine.h"

namespace app {

Subcommand MakeLoadTestCommand();

}  // namespace app
