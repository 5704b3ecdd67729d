// Opening, finding, rebuilding, waking and letting go of rooms.
#include "server/RoomDirectory.h"

#include <boost/asio/post.hpp>

#include "server/Secrets.h"

namespace server {

// A caller may still hold a HostedRoom when the directory goes, so its timer is dropped here and
// not with the last reference.
RoomDirectory::~RoomDirectory() {
  for (auto& [code, hosted] : rooms_) hosted->timer.reset();
}

std::shared_ptr<HostedRoom> RoomDirectory::Find(const std::string& code) const {
  std::lock_guard lock(mutex_);
  const auto at = rooms_.find(code);
  return at == rooms_.end() ? nullptr : at->second;
}

size_t RoomDirectory::size() const {
  std::lock_guard lock(mutex_);
  return rooms_.size();
}

// Draws codes until one yields a room: a code in the map is skipped, and one the store holds
// already makes Room::Open return null, which goes round again.
std::shared_ptr<HostedRoom> RoomDirectory::Open(const RoomSettings& settings) {
  auto hosted = std::make_shared<HostedRoom>(executor_);
  while (!hosted->room) {
    const std::string code = NewRoomCode();
    if (Find(code)) continue;
    // The store refuses a code it holds already (a room of an earlier run, say).
    hosted->room = Room::Open(store_, code, settings, RandomSeed(), Room::Clock::now(), options_);
  }
  // Locked only after the loop, since Find takes the same non-recursive mutex.
  std::lock_guard lock(mutex_);
  rooms_[hosted->room->code()] = hosted;
  return hosted;
}

size_t RoomDirectory::RebuildAll() {
  size_t rebuilt = 0;
  for (const StoredRoom& stored : store_.Rooms()) {
    auto hosted = std::make_shared<HostedRoom>(executor_);
    try {
      hosted->room = Room::Rebuild(store_, stored, Room::Clock::now(), options_);
    } catch (const RoomMatch::Fault& fault) {
      log_.Line("room " + stored.code + " cannot be rebuilt: " + fault.message);
      continue;
    }
    {
      std::lock_guard lock(mutex_);
      rooms_[stored.code] = hosted;
    }
    // The room and its timer are touched only on the strand, so the first Schedule is posted
    // there; the captured pointer keeps the room alive until it runs.
    boost::asio::post(hosted->strand, [this, hosted] { Schedule(hosted); });
    ++rebuilt;
  }
  return rebuilt;
}

// Setting a new expiry cancels the wait before it, whose handler then gets an error and does
// nothing. The handler holds a weak pointer, because the timer belongs to the room it would
// otherwise keep alive.
void RoomDirectory::Schedule(const std::shared_ptr<HostedRoom>& hosted,
                             std::optional<Room::Time> at) {
  if (!hosted->timer || !hosted->room) return;
  if (hosted->room->closed()) return Remove(*hosted);
  hosted->timer->expires_at(at.value_or(hosted->room->wake()));
  hosted->timer->async_wait(
      [this, weak = std::weak_ptr<HostedRoom>(hosted)](boost::system::error_code error) {
        if (auto hosted = weak.lock(); hosted && !error) Wake(hosted);
      });
}

void RoomDirectory::Wake(const std::shared_ptr<HostedRoom>& hosted) {
  Room& room = *hosted->room;
  const Room::Time now = Room::Clock::now();
  try {
    room.Tick(now);
  } catch (const StoreFailure& failure) {
    // What was due is due still: tried again a little later, not at once.
    log_.Line(failure.what());
    return Schedule(hosted, now + kRetryAfterFailure);
  } catch (const RoomMatch::Fault& fault) {
    // A fault while applying an entry has marked the room failed, so wake() now gives only the end
    // of its idle time.
    log_.Line("room " + room.code() + ": " + fault.message);
  }
  Schedule(hosted);
}

// Without its timer, a later Schedule of this room returns at once. The caller must hold a
// reference of its own, as the erase may drop the map's last one.
void RoomDirectory::Remove(HostedRoom& hosted) {
  hosted.timer.reset();
  std::lock_guard lock(mutex_);
  // Its code may have been given to a new room since.
  if (const auto at = rooms_.find(hosted.room->code());
      at != rooms_.end() && at->second.get() == &hosted)
    rooms_.erase(at);
}

}  // namespace server
