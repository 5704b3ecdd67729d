// Parses the `ludo` command line with CLI11, fills the global options and runs the
// selected subcommand; turns parse failures into a one-line message and exit status 2.
#include "app/CommandLine.h"

#include <sys/stat.h>

#include <CLI/CLI.hpp>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <exception>
#include <iostream>
#include <limits>
#include <utility>

#include "match/GameSelection.h"
#include "session/Arguments.h"

namespace app {
namespace {

constexpr int kCommandFailed = 1;
constexpr int kUsageError = 2;

GlobalOptions& MutableGlobals() {
  static GlobalOptions globals;
  return globals;
}

// CLI11 messages can span lines; usage errors are reported on exactly one.
std::string OneLine(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  for (char& c : text) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  return text;
}

// The message for arguments nobody claimed: names the first of them.
std::string UnexpectedArgumentMessage(const CLI::App& parser, const CLI::ParseError& error) {
  std::vector<std::string> extras = parser.remaining(true);
  if (extras.empty()) return OneLine(error.what());
  const std::string& first = extras.front();
  if (first.size() > 1 && first[0] == '-') return "unknown option '" + first + "'";
  // After a command, a stray word is an extra argument to it rather than a command name.
  if (!parser.get_subcommands().empty()) return "unexpected argument '" + first + "'";
  return "unknown command '" + first + "'";
}

// A preference folder that does not exist yet is made when preferences are first saved;
// one that names a file (or lies under one) cannot be.
std::string CheckPrefsFolder(const std::string& path) {
  struct stat st {};
  const bool notFolder = ::stat(path.c_str(), &st) == 0 ? !S_ISDIR(st.st_mode) : errno == ENOTDIR;
  return notFolder ? "'" + path + "' is not a folder" : std::string();
}

// Standard output that could not be written fails the run, even when the command itself
// succeeded: a full disk or a closed output must not pass for a complete report.
int CheckOutputWritten(std::ostream& out, std::ostream& err, int status) {
  errno = 0;
  out.flush();
  if (out) return status;
  // The reason is known when this last flush failed, not when an earlier write did.
  const int error = errno;
  err << "ludo: cannot write standard output";
  if (error != 0) err << ": " << std::strerror(error);
  err << "\n";
  return status == 0 ? kCommandFailed : status;
}

}  // namespace

const GlobalOptions& Globals() { return MutableGlobals(); }

uint64_t SeedFromClock() {
  return static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

CLI::Option* AddGameTypeOption(CLI::App& command, std::string& type) {
  std::string help = "Game type:";
  std::vector<std::string> names;
  for (const GameType& t : GameType::All()) names.push_back(t.game);
  for (size_t i = 0; i < names.size(); ++i)
    help += (i == 0 ? " " : i + 1 == names.size() ? " or " : ", ") + names[i];
  if (!type.empty()) help += " (default " + type + ")";
  return command.add_option("--type", type, help)->check(CLI::IsMember(names));
}

CLI::Option* AddWholeNumberOption(CLI::App& command, const std::string& name, uint64_t& value,
                                  uint64_t min, uint64_t max, const std::string& help) {
  auto set = [name, &value, min, max](const std::string& text) {
    const std::optional<uint64_t> number = ParseWholeNumber(text);
    if (!number || *number < min || *number > max)
      throw CLI::ValidationError(name, "'" + text + "' is not a whole number from " +
                                           std::to_string(min) + " to " + std::to_string(max));
    value = *number;
  };
  return command.add_option_function<std::string>(name, set, help)->type_name("N");
}

CLI::Option* AddDecimalOption(CLI::App& command, const std::string& name, double& value, double min,
                              double max, const std::string& what, const std::string& help) {
  auto plain = [](double x) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", x);
    return std::string(text);
  };
  auto set = [=, &value](const std::string& text) {
    const std::optional<double> number = ParseDecimal(text);
    if (!number || *number < min || *number > max)
      throw CLI::ValidationError(name, "'" + text + "' is not " + what + " from " + plain(min) +
                                           " to " + plain(max) + " (decimal, such as 20 or 2.5)");
    value = *number;
  };
  return command.add_option_function<std::string>(name, set, help)->type_name("N");
}

CLI::Option* AddSecondsOption(CLI::App& command, const std::string& name, double& value,
                              uint64_t maxSeconds, const std::string& help) {
  return AddDecimalOption(command, name, value, 0, static_cast<double>(maxSeconds),
                          "a number of seconds", help)
      ->type_name("S");
}

int RunCommandLine(const std::vector<std::string>& args, const std::vector<Subcommand>& commands,
                   std::ostream& out, std::ostream& err) {
  MutableGlobals() = GlobalOptions{};

  CLI::App parser{"A board game for up to four colours racing their pieces round a shared board.",
                  "ludo"};
  parser.set_version_flag("--version", std::string("ludo ") + kVersion,
                          "Print the version and exit");
  parser.require_subcommand(0, 1);
  parser.allow_extras(false);
  parser.fallthrough();  // global options may also follow the subcommand

  uint64_t seed = 0;
  CLI::Option* seedOption =
      AddWholeNumberOption(parser, "--seed", seed, 0, std::numeric_limits<uint64_t>::max(),
                           "Fixed seed for the dice and the computer players");
  parser
      .add_option("--prefs-dir", MutableGlobals().prefsDir,
                  "Folder holding the preferences (default: $XDG_DATA_HOME/ludo)")
      ->type_name("DIR")
      ->check(CLI::Validator(CheckPrefsFolder, "DIR"));

  std::vector<std::pair<CLI::App*, const Subcommand*>> added;
  for (const Subcommand& command : commands) {
    CLI::App* sub = parser.add_subcommand(command.name, command.description);
    if (command.configure) command.configure(*sub);
    added.emplace_back(sub, &command);
  }

  // CLI11 wants the arguments without the program name, last one first.
  std::vector<std::string> reversed(args.rbegin(), args.rend());
  if (!reversed.empty()) reversed.pop_back();

  try {
    parser.parse(reversed);
  } catch (const CLI::CallForHelp& e) {
    return parser.exit(e, out, err);
  } catch (const CLI::CallForAllHelp& e) {
    return parser.exit(e, out, err);
  } catch (const CLI::CallForVersion& e) {
    return parser.exit(e, out, err);
  } catch (const CLI::ExtrasError& e) {
    err << "ludo: " << ShortenQuotedInputs(UnexpectedArgumentMessage(parser, e), args)
        << "; try --help\n";
    return kUsageError;
  } catch (const CLI::ParseError& e) {
    err << "ludo: " << ShortenQuotedInputs(OneLine(e.what()), args) << "; try --help\n";
    return kUsageError;
  }
  if (seedOption->count() > 0) MutableGlobals().seed = seed;

  for (const auto& [sub, command] : added) {
    if (!sub->parsed()) continue;
    if (!command->run) return 0;
    try {
      return command->run();
    } catch (const std::exception& e) {
      err << "ludo " << command->name << ": " << ShortenQuotedInputs(OneLine(e.what()), args)
          << "\n";
      return kCommandFailed;
    }
  }

  // No command given: show what there is to run.
  out << parser.help();
  return 0;
}

int RunCommandLine(int argc, char** argv, const std::vector<Subcommand>& commands) {
  std::vector<std::string> args(argv, argv + argc);
  return CheckOutputWritten(std::cout, std::cerr,
                            RunCommandLine(args, commands, std::cout, std::cerr));
}

}  // namespace app
