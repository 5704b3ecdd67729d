// /metrics: one line of help, one of type and one of value per figure.
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "server/ServerContext.h"

namespace server {

namespace {

uint64_t ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  uint64_t pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * static_cast<uint64_t>(::sysconf(_SC_PAGESIZE));
}

template <class Value>
void Figure(std::ostringstream& out, const char* name, const char* type, const char* help,
            Value value) {
  out << "# HELP " << name << " " << help << "\n# TYPE " << name << " " << type << "\n"
      << name << " " << value << "\n";
}

}  // namespace

std::string MetricsText(const ServerContext& c) {
  std::ostringstream out;
  Figure(out, "ludo_rooms", "gauge", "Rooms held.", c.rooms.size());
  Figure(out, "ludo_connections", "gauge", "Open WebSocket connections.",
         c.metrics.connections.load());
  Figure(out, "ludo_intents_total", "counter", "Intents accepted.", c.metrics.intents.load());
  Figure(out, "ludo_bad_messages_total", "counter", "Bad messages received.", c.metrics.bad.load());
  Figure(out, "ludo_replay_seconds", "gauge", "Time taken to rebuild the rooms at the start.",
         c.metrics.replaySeconds);
  Figure(out, "process_resident_memory_bytes", "gauge", "Resident memory size in bytes.",
         ResidentBytes());
  return out.str();
}

}  // namespace server
