// The token bucket and the counts per address.
#include "server/Limits.h"

#include <algorithm>

namespace server {

// With 20 a second the bucket starts at 40 tokens: 40 messages pass at once, and the next needs
// 0.05 seconds of refill.
bool MessageRate::Take(LimitClock::time_point now) {
  if (perSecond_ == 0) return true;
  const double seconds = std::chrono::duration<double>(now - last_).count();
  last_ = now;
  tokens_ = std::min(2 * perSecond_, tokens_ + std::max(0.0, seconds) * perSecond_);
  if (tokens_ < 1) return false;
  tokens_ -= 1;
  return true;
}

bool AddressLimits::Connect(const std::string& address) {
  if (perAddress_ == 0) return true;
  std::lock_guard lock(mutex_);
  Address& a = addresses_[address];
  if (a.connections >= perAddress_) return false;
  ++a.connections;
  return true;
}

void AddressLimits::Disconnect(const std::string& address, LimitClock::time_point now) {
  if (perAddress_ == 0) return;
  std::lock_guard lock(mutex_);
  const auto at = addresses_.find(address);
  if (at == addresses_.end()) return;
  Address& a = at->second;
  if (a.connections > 0) --a.connections;
  a.Forget(now);
  // An address with rooms still inside the window is kept, so reconnecting does not win back its
  // share.
  if (a.connections == 0 && a.rooms.empty()) addresses_.erase(at);
}

bool AddressLimits::OpenRoom(const std::string& address, LimitClock::time_point now) {
  if (perAddress_ == 0) return true;
  std::lock_guard lock(mutex_);
  Address& a = addresses_[address];
  a.Forget(now);
  // A quarter of the connection limit, but at least one: 20 allows 5 rooms, while 3 would give 0
  // and is raised to 1.
  if (a.rooms.size() >= std::max<uint64_t>(1, perAddress_ / 4)) return false;
  a.rooms.push_back(now);
  return true;
}

}  // namespace server
