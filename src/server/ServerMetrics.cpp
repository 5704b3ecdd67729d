// /metrics: one line of help, one of type and one of value per figure, and the window of
// recent latencies.
#include "server/ServerMetrics.h"

#include <unistd.h>

#include <fstream>
#include <sstream>

#include "platform/NearestRank.h"
#include "server/ServerContext.h"

namespace server {

namespace {

// Renders the server's counters as Prometheus text and keeps a bounded ring of recent latencies.
// MetricsText writes every figure into one stream, loading the atomics one after another, so a
// scrape under load is not a single consistent snapshot. The latency ring has its own mutex, which
// Add and Quantile both take.
uint64_t ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  // Zero is what remains when the file cannot be read. Both fields count pages, not bytes: 2500
  // resident pages of 4096 bytes give 10240000.
  uint64_t pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * static_cast<uint64_t>(::sysconf(_SC_PAGESIZE));
}

void Head(std::ostringstream& out, const char* name, const char* type, const char* help) {
  out << "# HELP " << name << " " << help << "\n# TYPE " << name << " " << type << "\n";
}

template <class Value>
void Figure(std::ostringstream& out, const char* name, const char* type, const char* help,
            Value value) {
  Head(out, name, type, help);
  out << name << " " << value << "\n";
}

}  // namespace

void RecentWindow::Add(double value) {
  std::lock_guard lock(mutex_);
  if (values_.size() < kSize) {
    values_.push_back(value);
    return;
  }
  // next_ stays 0 while the window fills, so it then points at the oldest sample: sample 1025
  // replaces the first, and after slot 1023 it wraps to 0.
  values_[next_] = value;
  next_ = (next_ + 1) % kSize;
}

double RecentWindow::Quantile(double q) const {
  std::lock_guard lock(mutex_);
  return platform::NearestRank(values_, q);
}

std::string MetricsText(const ServerContext& c) {
  std::ostringstream out;
  const ServerMetrics& m = c.metrics;
  Figure(out, "ludo_rooms", "gauge", "Rooms held.", c.rooms.size());
  Figure(out, "ludo_connections", "gauge", "Open WebSocket connections.", m.connections.load());
  Figure(out, "ludo_intents_total", "counter", "Intents accepted.", m.intents.load());
  Figure(out, "ludo_events_total", "counter", "Events the rooms made.", m.events.load());
  Figure(out, "ludo_bad_messages_total", "counter", "Bad messages received.", m.bad.load());
  // Two value lines share this heading, so Head is called alone; Figure would repeat it for each
  // quantile.
  Head(out, "ludo_event_latency_seconds", "summary",
       "Time from an intent's arrival to its event, over the most recent intents.");
  for (const char* q : {"0.5", "0.99"})
    out << "ludo_event_latency_seconds{quantile=\"" << q << "\"} "
        << m.latency.Quantile(std::stod(q)) << "\n";
  Figure(out, "ludo_replay_seconds", "gauge", "Time taken to rebuild the rooms at the start.",
         m.replaySeconds);
  Figure(out, "process_resident_memory_bytes", "gauge", "Resident memory size in bytes.",
         ResidentBytes());
  return out.str();
}

}  // namespace server
