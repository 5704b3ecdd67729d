// `ludo sim` (many matches of one type, one JSON object of totals) and `ludo bench` (a fixed
// workload over every type that prints a deterministic signature and the speed).
#pragma once

#include "app/CommandLine.h"

namespace app {

Subcommand MakeSimCommand();
Subcommand MakeBenchCommand();

}  // namespace app
