// The loadtest subcommand: reads the server's address and the size of the load, runs it and
// prints what it measured.
#include "app/LoadTestCommand.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "server/FileLimit.h"
#include "server/LoadTest.h"

namespace app {

// Builds the subcommand around one options record that both callbacks hold by shared pointer, so
// it outlives this function: parsing fills it, then the run reads it. The run's report goes to
// standard output and its warnings and failures to standard error, so a reader of the JSON never
// meets other text.
Subcommand MakeLoadTestCommand() {
  auto options = std::make_shared<server::LoadOptions>();
  Subcommand c;
  c.name = "loadtest";
  c.description = "Play rooms of four bots on a game server and print what was measured as JSON";
  c.configure = [options](CLI::App& sub) {
    sub.add_option_function<std::string>(
           "--server",
           [options](const std::string& url) {
             // A non-empty result is the reason for refusal; throwing it as a validation error
             // makes the parse fail, so the run never starts with a bad address.
             if (const std::string fault = server::ParseServerUrl(url, *options); !fault.empty())
               throw CLI::ValidationError("--server", fault);
           },
           "The server's WebSocket address")
        ->type_name("ws://ADDR:PORT")
        ->required();
    AddWholeNumberOption(sub, "--rooms", options->rooms, 1, 100000, "Rooms of four bots")
        ->required();
    // Kept so that --matches can exclude it below: giving both is a usage error.
    CLI::Option* seconds =
        AddSecondsOption(sub, "--seconds", options->seconds, 86400,
                         "Play match after match for this long (default: one match per room)");
    AddWholeNumberOption(sub, "--matches", options->matches, 1, 1000,
                         "Without --seconds: matches each room plays (default 1)")
        ->excludes(seconds);
    AddSecondsOption(sub, "--think", options->think, 60,
                     "Wait this long before each intent, as a person would (default: 0, at once)");
  };
  c.run = [options]() {
    // Four bots a room plus 64 to spare: 100 rooms ask for 464. A shortfall is only reported, and
    // the load still runs.
    if (const std::string low = server::RaiseFileLimit(options->rooms * 4 + 64); !low.empty())
      std::cerr << "ludo loadtest: " << low << "\n";
    server::LoadReport r;
    try {
      r = server::RunLoadTest(*options);
    } catch (const std::runtime_error& failure) {
      std::cerr << "ludo loadtest: " << failure.what() << "\n";
      return 1;
    }
    // Ordered, so the keys print in the order they are set here.
    nlohmann::ordered_json j;
    j["rooms"] = r.rooms;
    j["connections"] = r.connections;
    j["events"] = r.events;
    j["seconds"] = r.seconds;
    // A run that measured no time reports a rate of 0 instead of dividing by zero.
    j["eventsPerSecond"] = r.seconds > 0 ? static_cast<double>(r.events) / r.seconds : 0;
    j["latencyMs"] = {{"p50", r.p50Ms}, {"p99", r.p99Ms}};
    j["lost"] = r.lost;
    j["repeated"] = r.repeated;
    j["reordered"] = r.reordered;
    j["mismatches"] = r.mismatches;
    j["refused"] = r.refused;
    j["errors"] = r.errors;
    j["matchesFinished"] = r.matchesFinished;
    std::cout << j.dump() << "\n";
    return 0;
  };
  return c;
}

}  // namespace app
