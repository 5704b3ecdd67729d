// The load client (`ludo loadtest`): opens rooms of four people on a server, each seat a bot
// with a connection of its own that joins the lobby, is ready, and once the match is started
// acts as fast as the rules allow, or after a person's thinking time (and asks for a rematch
// while the time lasts, or until its room has played the matches asked for). It measures what comes
// back: events, the time from an intent to its event once every room is playing, and events lost,
// repeated, reordered or whose position hash differs between the clients of a room.
#pragma once

#include <cstdint>
#include <string>

namespace server {

struct LoadOptions {
  std::string host = "127.0.0.1";
  uint16_t port = 8091;
  std::string path = "/ws";
  uint64_t rooms = 1;
  double seconds = 0;    // 0: until every room has played `matches`; else rematches until then
  uint64_t matches = 1;  // without `seconds`
  // How long a bot waits before each intent, as a person would; 0: at once.
  double think = 0;
};

struct LoadReport {
  uint64_t rooms = 0;
  uint64_t connections = 0;  // bots that connected
  uint64_t events = 0;       // events the rooms produced
  double seconds = 0;
  double p50Ms = 0, p99Ms = 0;
  uint64_t lost = 0, repeated = 0, reordered = 0, mismatches = 0;
  uint64_t refused = 0, errors = 0;  // answers a bot that follows the rules never gets
  uint64_t matchesFinished = 0;
};

// Reads "ws://ADDR:PORT[/PATH]"; returns why it cannot, or empty.
std::string ParseServerUrl(const std::string& url, LoadOptions& options);
// Runs the load until its end; throws std::runtime_error when the server cannot be reached.
LoadReport RunLoadTest(const LoadOptions& options);

}  // namespace server
