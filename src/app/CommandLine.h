// The `ludo` command line: global options, the table of subcommands, and the entry point
// that parses arguments and runs the chosen command.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace CLI {
class App;
class Option;
}  // namespace CLI

namespace app {

inline constexpr const char* kVersion = "0.1.0";

// Options that apply to every subcommand; valid once parsing has succeeded.
struct GlobalOptions {
  // Fixed random seed; unset means pick one at random.
  std::optional<uint64_t> seed;
  // Where preferences are kept; empty means the per-user default folder.
  std::string prefsDir;
};

// One subcommand of `ludo`. `configure` adds the command's own options and positionals to
// its CLI::App (binding them to state that `run` also sees); `run` does the work after a
// successful parse and returns the process exit status.
struct Subcommand {
  std::string name;
  std::string description;
  std::function<void(CLI::App&)> configure;
  std::function<int()> run;
};

// Adds the `--type` option that picks one of the game types, bound to `type`.
CLI::Option* AddGameTypeOption(CLI::App& command, std::string& type);

// Every numeric option reads its value the same way: plain decimal (see Arguments.h), in
// range, or the parse fails with a message naming the option.
// A whole number from `min` to `max`.
CLI::Option* AddWholeNumberOption(CLI::App& command, const std::string& name, uint64_t& value,
                                  uint64_t min, uint64_t max, const std::string& help);
// A decimal number (an optional fraction after the point) from `min` to `max`; the message
// of a refusal calls it `what` ("a number of seconds").
CLI::Option* AddDecimalOption(CLI::App& command, const std::string& name, double& value, double min,
                              double max, const std::string& what, const std::string& help);
// A number of seconds from 0 to `maxSeconds`, with an optional decimal fraction.
CLI::Option* AddSecondsOption(CLI::App& command, const std::string& name, double& value,
                              uint64_t maxSeconds, const std::string& help);

// The global options of the command line being run.
const GlobalOptions& Globals();

// A seed taken from the clock, for a run without --seed.
uint64_t SeedFromClock();

// Parses the arguments and runs the chosen one of `commands`, which are listed in --help in
// that order. Each command lives in its own file under src/app/; each executable's main()
// names the ones it offers (the game's every one, the headless command line for node only
// those that need no window). Returns the exit status: 0 for success (and for --help /
// --version), 2 for a usage error, otherwise what the command returned. Usage errors are a
// single line on `err`. The first form also fails a run (status 1, after a line on standard
// error) whose standard output could not be written.
int RunCommandLine(int argc, char** argv, const std::vector<Subcommand>& commands);
int RunCommandLine(const std::vector<std::string>& args, const std::vector<Subcommand>& commands,
                   std::ostream& out, std::ostream& err);

}  // namespace app
