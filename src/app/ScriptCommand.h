// `ludo script FILE`: runs a script headless (FILE may be - for standard input).
#pragma once

#include <functional>
#include <string>

#include "app/CommandLine.h"

namespace app {

class ScriptRunner;

Subcommand MakeScriptCommand();

// What another command does around a script run.
struct ScriptHooks {
  // Before the first line, once the runner is made.
  std::function<void(ScriptRunner&)> before;
  // When the script has completed (status 0); gives the exit status instead.
  std::function<int(ScriptRunner&)> after;
};
// Follows script FILE (or - for standard input) as `ludo script` does, with the global
// --seed and --prefs-dir, printing its states on standard output; returns the exit status:
// a script that cannot be read or has a bad line is reported on standard error with 2.
int RunScriptFile(const std::string& file, const ScriptHooks& hooks = {});

}  // namespace app
