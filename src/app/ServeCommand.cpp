// The serve subcommand: reads where to listen, where the rooms are kept, which folder holds
// the page, how long an idle room lives and a seat waits for its absent person, and the limits
// per client, then runs the server until it is stopped.
#include "app/ServeCommand.h"

#include <CLI/CLI.hpp>
#include <filesystem>
#include <memory>

#include "server/Server.h"

namespace app {

namespace {

// Validator for --web: the folder must already exist. The error_code overload gives false for a
// failed lookup instead of throwing, so a path that cannot be examined is refused too.
std::string CheckWebFolder(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_directory(path, error) ? std::string()
                                                    : "'" + path + "' is not a folder";
}

// Unlike --web, a path that does not exist yet is accepted; only something present that is not a
// folder is refused. A lookup that fails makes exists return false, so such a path passes as well.
std::string CheckDataFolder(const std::string& path) {
  std::error_code error;
  return std::filesystem::exists(path, error) && !std::filesystem::is_directory(path, error)
             ? "'" + path + "' is not a folder"
             : std::string();
}

}  // namespace

// Both lambdas share the options object: configure binds the command line to it, and run reads it
// after this function has returned. An option that is not given leaves its field as ServeOptions
// initialised it.
Subcommand MakeServeCommand() {
  auto options = std::make_shared<server::ServeOptions>();
  Subcommand c;
  c.name = "serve";
  c.description = "Run the game server for online rooms (WebSocket and HTTP on one port)";
  c.configure = [options](CLI::App& sub) {
    sub.add_option_function<std::string>(
           "--listen",
           [options](const std::string& text) {
             // ParseListen checks the text and also stores the result in the options. A non-empty
             // return is its complaint, thrown so that CLI11 reports it as a bad --listen value.
             if (const std::string fault = server::ParseListen(text, *options); !fault.empty())
               throw CLI::ValidationError("--listen", fault);
           },
           "Address and port to listen on (default 127.0.0.1:8091; port 0 picks a free one)")
        ->type_name("ADDR:PORT");
    sub.add_option("--data", options->dataDir,
                   "Folder of the room store (default: the user's data folder)")
        ->type_name("DIR")
        ->check(CLI::Validator(CheckDataFolder, ""));
    sub.add_option("--web", options->webDir, "Folder of the page's files to serve (build-web)")
        ->type_name("DIR")
        ->check(CLI::Validator(CheckWebFolder, ""));
    // At least one second; the upper end is 30 * 86400 = 2592000 seconds, thirty days.
    AddWholeNumberOption(sub, "--room-idle", options->roomIdleSeconds, 1, 30 * 86400,
                         "Close a room after this many seconds without activity (default 3600)")
        ->type_name("SECONDS");
    AddWholeNumberOption(sub, "--away-after", options->awayAfterSeconds, 1, 3600,
                         "Let the computer play a seat after this many seconds without its "
                         "person's connection during a match (default 60)")
        ->type_name("SECONDS");
    AddWholeNumberOption(sub, "--per-address", options->perAddress, 0, 1000000,
                         "Connections open per address, and a quarter as many rooms opened an "
                         "hour (default 64; 0: no limit)")
        ->type_name("N");
    AddWholeNumberOption(sub, "--message-rate", options->messageRate, 0, 1000000,
                         "Messages a second per connection, twice as many at once (default 20; "
                         "0: no limit)")
        ->type_name("N");
  };
  c.run = [options]() { return server::Serve(*options); };
  return c;
}

}  // namespace app
