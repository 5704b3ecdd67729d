// Opening, finding and rebuilding rooms.
#include "server/RoomDirectory.h"

#include "server/Secrets.h"

namespace server {

std::shared_ptr<HostedRoom> RoomDirectory::Find(const std::string& code) const {
  std::lock_guard lock(mutex_);
  const auto at = rooms_.find(code);
  return at == rooms_.end() ? nullptr : at->second;
}

size_t RoomDirectory::size() const {
  std::lock_guard lock(mutex_);
  return rooms_.size();
}

std::shared_ptr<HostedRoom> RoomDirectory::Open(const RoomSettings& settings) {
  auto hosted = std::make_shared<HostedRoom>(executor_);
  while (!hosted->room) {
    const std::string code = NewRoomCode();
    if (Find(code)) continue;
    // The store refuses a code it holds already (a room of an earlier run, say).
    hosted->room = Room::Open(store_, code, settings, RandomSeed());
  }
  std::lock_guard lock(mutex_);
  rooms_[hosted->room->code()] = hosted;
  return hosted;
}

size_t RoomDirectory::RebuildAll() {
  size_t rebuilt = 0;
  for (const StoredRoom& stored : store_.Rooms()) {
    auto hosted = std::make_shared<HostedRoom>(executor_);
    try {
      hosted->room = Room::Rebuild(store_, stored);
    } catch (const RoomMatch::Fault& fault) {
      log_.Line("room " + stored.code + " cannot be rebuilt: " + fault.message);
      continue;
    }
    std::lock_guard lock(mutex_);
    rooms_[stored.code] = std::move(hosted);
    ++rebuilt;
  }
  return rebuilt;
}

}  // namespace server
