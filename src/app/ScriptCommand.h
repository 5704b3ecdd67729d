// `ludo script FILE`: runs a script headless (FILE may be - for standard input).
#pragma once

#include "app/CommandLine.h"

namespace app {

Subcommand MakeScriptCommand();

}  // namespace app
