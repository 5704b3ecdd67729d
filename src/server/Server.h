// `ludo serve`: HTTP and WebSocket on one port, the rooms rebuilt from the store at start,
// a pool of threads running every room on its own strand, and a clean stop on SIGINT or
// SIGTERM (every room is durable already).
#pragma once

#include <cstdint>
#include <string>

namespace server {

struct ServeOptions {
  std::string address = "127.0.0.1";
  uint16_t port = 8091;             // 0: any free port (the log line tells which)
  std::string dataDir;              // where the room store lives
  std::string webDir;               // the page's files; empty: none served
  unsigned threads = 0;             // 0: one per core
  uint64_t roomIdleSeconds = 3600;  // a room without activity this long is closed
  uint64_t awayAfterSeconds = 60;   // a playing seat without a connection this long: the computer
  uint64_t perAddress = 64;   // connections open (and a quarter as many rooms an hour); 0: any
  uint64_t messageRate = 20;  // a connection's messages a second (twice as many at once); 0: any
};

// Reads "ADDR:PORT" (an IPv6 address in brackets); returns why it cannot, or empty.
std::string ParseListen(const std::string& text, ServeOptions& options);
// The data folder when none is given: the user's data folder.
std::string DefaultDataDir();

// Runs the server until a stop signal; the exit status (1 when it cannot start, with a line
// on standard error saying why).
int Serve(const ServeOptions& options);

}  // namespace server
