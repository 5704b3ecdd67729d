// What one client may ask of the server: a connection's messages a second (a token bucket),
// and an address's open connections and rooms opened in the last hour.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <unordered_map>

namespace server {

using LimitClock = std::chrono::steady_clock;

// At most `perSecond` messages a second on average and twice as many at once; 0: any number.
class MessageRate {
 public:
  static constexpr uint64_t kDefaultPerSecond = 20;
  MessageRate(uint64_t perSecond, LimitClock::time_point now)
      : perSecond_(static_cast<double>(perSecond)), tokens_(2 * perSecond_), last_(now) {}
  // Whether a message arriving at `now` is within the rate; it counts only if so.
  bool Take(LimitClock::time_point now);

 private:
  double perSecond_;
  double tokens_;
  LimitClock::time_point last_;
};

// Per address: at most N connections open and N / 4 rooms opened in the last hour; N = 0
// lets every address do anything. Called from any thread.
class AddressLimits {
 public:
  static constexpr std::chrono::hours kRoomWindow{1};
  explicit AddressLimits(uint64_t perAddress) : perAddress_(perAddress) {}

  // Counts a connection of `address` in; false (and not counted) when it has too many.
  bool Connect(const std::string& address);
  // Counts it out, forgetting the address once it holds nothing of the last hour.
  void Disconnect(const std::string& address, LimitClock::time_point now);
  // Counts a room opened by `address` at `now`; false (and not counted) when it has opened
  // its share in the last hour.
  bool OpenRoom(const std::string& address, LimitClock::time_point now);

 private:
  struct Address {
    uint64_t connections = 0;
    std::deque<LimitClock::time_point> rooms;  // opened in the last hour, oldest first
    void Forget(LimitClock::time_point now) {
      while (!rooms.empty() && now - rooms.front() >= kRoomWindow) rooms.pop_front();
    }
  };
  const uint64_t perAddress_;
  std::mutex mutex_;
  std::unordered_map<std::string, Address> addresses_;
};

}  // namespace server
