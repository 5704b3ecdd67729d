// The server's figures for /metrics: counters of connections, intents, events and bad
// messages, the time the rooms took to rebuild, and the time from an intent's arrival to
// its event over the most recent intents.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <vector>

namespace server {

// The most recent samples of a figure, the oldest forgotten first.
class RecentWindow {
 public:
  static constexpr size_t kSize = 1024;
  void Add(double value);
  // The nearest-rank value of share `q` of the samples held; 0 with none.
  double Quantile(double q) const;

 private:
  mutable std::mutex mutex_;
  std::vector<double> values_;
  size_t next_ = 0;  // where the next sample goes once the window is full
};

struct ServerMetrics {
  std::atomic<int64_t> connections{0};  // open WebSocket connections
  std::atomic<uint64_t> intents{0};     // intents accepted since the start
  std::atomic<uint64_t> events{0};      // events the rooms made since the start
  std::atomic<uint64_t> bad{0};         // bad messages since the start
  double replaySeconds = 0;             // rebuilding the rooms at the start
  RecentWindow latency;                 // seconds from an intent's arrival to its event
};

}  // namespace server
