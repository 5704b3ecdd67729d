// Entry point of the `ludo` executable: every command of the game, the windowed ones,
// the drawing benchmark (`bench --render`) the game server (`serve`) and its load client
// (`loadtest`) included.
#include "app/CommandLine.h"
#include "app/LoadTestCommand.h"
#include "app/PlayCommand.h"
#include "app/RenderBench.h"
#include "app/ScreenshotCommand.h"
#include "app/ScriptCommand.h"
#include "app/ServeCommand.h"
#include "app/SimCommand.h"

int main(int argc, char** argv) {
  return app::RunCommandLine(
      argc, argv,
      {app::MakeScriptCommand(), app::MakeSimCommand(),
       app::WithRenderBench(app::MakeBenchCommand()), app::MakePlayCommand(),
       app::MakeScreenshotCommand(), app::MakeServeCommand(), app::MakeLoadTestCommand()});
}
