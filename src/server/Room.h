// One room: its code, settings and seed, its match, its seats and the clients attached to
// them, and the numbered events its match has produced (version v is caused by log entry
// v - 1: the settings first, then each accepted intent). Every change is stored before any
// client hears of it. Not thread-safe: the server calls a room only on its own strand.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "server/Protocol.h"
#include "server/RoomMatch.h"
#include "server/RoomSettings.h"
#include "server/RoomStore.h"

namespace server {

// A client attached to rooms: where a room sends its messages.
class RoomClient {
 public:
  virtual ~RoomClient() = default;
  // Queues one message for the client; may be called from any thread.
  virtual void Send(std::shared_ptr<const std::string> message) = 0;
};

class Room {
 public:
  // A new room: its settings and seed are kept in `store` (false: the code is taken), then
  // the match opens.
  static std::unique_ptr<Room> Open(RoomStore& store, const std::string& code,
                                    const RoomSettings& settings, uint64_t seed);
  // A room rebuilt from its log by replaying it; throws RoomMatch::Fault or a reason.
  static std::unique_ptr<Room> Rebuild(RoomStore& store, const StoredRoom& stored);

  // Gives `client` the first free person's seat and its token, then every event after
  // `version`; a full room, or one whose match is over, sends an error.
  void Join(const std::shared_ptr<RoomClient>& client, uint64_t version);
  // Attaches `client` to the seat whose token it shows, then sends every event after
  // `version`; false when no seat has that token.
  bool Resume(const std::shared_ptr<RoomClient>& client, const std::string& token,
              uint64_t version);
  // An intent of the seat that `client` holds: applied once if it is that seat's turn and
  // legal, stored, then sent to every client as the next event.
  void Submit(const std::shared_ptr<RoomClient>& client, Intent intent);
  void Detach(const RoomClient* client);

  const std::string& code() const { return code_; }
  uint64_t version() const { return events_.size(); }
  const std::string& event(uint64_t version) const { return *events_[version - 1]; }
  const RoomMatch& match() const { return *match_; }
  size_t clients() const { return clients_.size(); }

 private:
  struct Seat {
    std::string tokenHash;  // empty while free
    uint64_t lastSeq = 0;
  };
  struct Attached {
    std::weak_ptr<RoomClient> client;
    const RoomClient* id = nullptr;
    int seat = -1;
  };

  Room(RoomStore& store, std::string code, const RoomSettings& settings, uint64_t seed);
  // Applies an accepted intent and adds its event (the intent is stored already).
  void Accept(const Intent& intent);
  void AddEvent(const Intent* cause, const std::vector<MatchStep>& steps);
  void Attach(const std::shared_ptr<RoomClient>& client, int seat, const std::string& token,
              uint64_t version);
  void Broadcast(const std::shared_ptr<const std::string>& message);
  std::vector<SeatView> SeatViews() const;
  int SeatOf(const RoomClient* client) const;

  RoomStore& store_;
  std::string code_;
  RoomSettings settings_;
  uint64_t seed_ = 0;
  std::string commitment_;
  std::unique_ptr<RoomMatch> match_;
  std::vector<Seat> seats_;
  std::vector<Attached> clients_;
  std::vector<std::shared_ptr<const std::string>> events_;
  // The match stopped with a fault after an intent was kept: the room takes no more.
  bool failed_ = false;
};

}  // namespace server
