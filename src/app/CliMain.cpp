// Entry point of the headless command line (`ludo-cli`, built for node by the web build):
// the commands that need no window, `script`, `sim` and `bench`.
#include "app/CommandLine.h"
#include "app/ScriptCommand.h"
#include "app/SimCommand.h"

int main(int argc, char** argv) {
  return app::RunCommandLine(
      argc, argv, {app::MakeScriptCommand(), app::MakeSimCommand(), app::MakeBenchCommand()});
}
