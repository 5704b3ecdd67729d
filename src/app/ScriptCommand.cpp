// The script subcommand.
#include "app/ScriptCommand.h"

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <memory>

#include "app/ScriptRunner.h"

namespace app {

Subcommand MakeScriptCommand() {
  auto file = std::make_shared<std::string>();
  Subcommand c;
  c.name = "script";
  c.description = "Run a script of commands headless and print the requested states";
  c.configure = [file](CLI::App& sub) {
    sub.add_option("FILE", *file, "Script file, or - for standard input")->required();
  };
  c.run = [file]() {
    ScriptRunner::Options options;
    if (Globals().seed) options.seed = *Globals().seed;
    options.prefsDir = Globals().prefsDir;
    ScriptRunner runner(options, std::cout, std::cerr);
    if (*file == "-") return runner.Run(std::cin);
    std::ifstream in(*file);
    if (!in) {
      std::cerr << "ludo: cannot read script '" << *file << "'\n";
      return 2;
    }
    return runner.Run(in);
  };
  return c;
}

}  // namespace app
