// What every connection of the server reaches: the rooms, the page's folder, the log and the
// counters that /metrics reports.
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "server/RoomDirectory.h"
#include "server/ServerLog.h"

namespace server {

struct ServerMetrics {
  std::atomic<int64_t> connections{0};  // open WebSocket connections
  std::atomic<uint64_t> intents{0};     // intents accepted since the start
  std::atomic<uint64_t> bad{0};         // bad messages since the start
  double replaySeconds = 0;             // rebuilding the rooms at the start
};

struct ServerContext {
  RoomDirectory& rooms;
  std::optional<std::filesystem::path> web;
  ServerLog& log;
  ServerMetrics& metrics;
};

// The counters in the Prometheus text format, with the rooms held and the resident memory.
std::string MetricsText(const ServerContext& context);

}  // namespace server
