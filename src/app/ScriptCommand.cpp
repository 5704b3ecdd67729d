// The script subcommand.
#include "app/ScriptCommand.h"

#include <fcntl.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cerrno>
#include <cstring>
#include <iostream>
#include <memory>

#include "session/Arguments.h"
#include "session/ScriptReader.h"
#include "session/ScriptRunner.h"

namespace app {

namespace {

// Exit status when a script cannot be opened or read; a run that fails otherwise returns the
// runner's own status.
constexpr int kBadScript = 2;

int CannotRead(const std::string& file, const std::string& why) {
  std::cout.flush();  // what the script printed so far comes first
  std::cerr << "ludo: cannot read script "
            << (file == "-" ? std::string("from standard input") : "'" + Excerpt(file) + "'")
            << ": " << why << "\n";
  return kBadScript;
}

}  // namespace

int RunScriptFile(const std::string& file, const ScriptHooks& hooks) {
  ScriptRunner::Options options;
  if (Globals().seed) options.seed = *Globals().seed;
  options.prefsDir = Globals().prefsDir;
  const bool fromStdin = file == "-";
  const int fd = fromStdin ? STDIN_FILENO : ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  // The message is built from errno before CannotRead flushes standard output, which could change
  // errno.
  if (fd < 0) return CannotRead(file, std::strerror(errno));
  // Closes the descriptor on each return below and when the runner or a hook throws; standard
  // input stays open because this function did not open it.
  struct Close {
    int fd;
    ~Close() {
      if (fd != STDIN_FILENO) ::close(fd);
    }
  } close{fd};

  ScriptRunner runner(options, std::cout, std::cerr);
  if (hooks.before) hooks.before(runner);
  ScriptReader reader(fd);
  const int status = runner.Run(reader);
  // A read error can come with status 0, so the reader is asked separately, and the after hook is
  // then not run. A non-zero status is returned as it is, even if there was a read error as well.
  if (status == 0 && !reader.error().empty()) return CannotRead(file, reader.error());
  if (status != 0 || !hooks.after) return status;
  std::cout.flush();  // the script's states come before anything the hook reports
  return hooks.after(runner);
}

Subcommand MakeScriptCommand() {
  auto file = std::make_shared<std::string>();
  Subcommand c;
  c.name = "script";
  c.description = "Run a script of commands headless and print the requested states";
  c.configure = [file](CLI::App& sub) {
    sub.add_option("FILE", *file, "Script file, or - for standard input")->required();
  };
  c.run = [file]() { return RunScriptFile(*file); };
  return c;
}

}  // namespace app
