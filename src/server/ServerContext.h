// What every connection of the server reaches: the rooms, the page's folder, the log, the
// counters that /metrics reports, the limits per address and the messages a second.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "server/Limits.h"
#include "server/RoomDirectory.h"
#include "server/ServerLog.h"
#include "server/ServerMetrics.h"

namespace server {

struct ServerContext {
  RoomDirectory& rooms;
  std::optional<std::filesystem::path> web;
  ServerLog& log;
  ServerMetrics& metrics;
  AddressLimits& limits;
  uint64_t messageRate = MessageRate::kDefaultPerSecond;  // per connection; 0: any
};

// The counters in the Prometheus text format, with the rooms held and the resident memory.
std::string MetricsText(const ServerContext& context);

}  // namespace server
