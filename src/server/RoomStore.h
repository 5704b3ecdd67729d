// Where rooms are kept so that a restarted server can rebuild them: each room's settings and
// master seed (with the commitment to its first match's seed) first, its seat claims (token
// hashes, never tokens) and then every entry of its log in order (readiness, starts, intents,
// timeouts, stand-ins, rematch votes). Every call returns once its change is durable, so
// that nothing a client was told can be lost; many rooms' writes may share one durable step.
// One interface for every store (SQLite on one node; a shared store for several nodes later).
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "server/MatchIntent.h"

namespace server {

// A store that could not do what was asked.
struct StoreFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct StoredSeat {
  int seat = 0;
  std::string tokenHash;
};

// One change a room makes to what is kept of it: a seat claimed, an entry of its log, or the
// room forgotten with its seats and log.
struct StoreWrite {
  enum class Kind { Seat, Entry, Remove };
  Kind kind = Kind::Entry;
  std::string code;
  uint64_t number = 0;    // Entry: its number in the log, from 1; Seat: the seat
  std::string tokenHash;  // Seat
  LogEntry entry;         // Entry

  static StoreWrite Seat(const std::string& code, int seat, const std::string& tokenHash) {
    return {Kind::Seat, code, static_cast<uint64_t>(seat), tokenHash, {}};
  }
  static StoreWrite Entry(const std::string& code, uint64_t number, const LogEntry& entry) {
    return {Kind::Entry, code, number, {}, entry};
  }
  static StoreWrite Remove(const std::string& code) { return {Kind::Remove, code, 0, {}, {}}; }
};

// A room as its log holds it.
struct StoredRoom {
  std::string code;
  std::string settings;    // RoomSettings::ToText
  uint64_t seed = 0;       // the master seed
  std::string commitment;  // to the first match's seed
  std::vector<StoredSeat> seats;
  std::vector<LogEntry> entries;  // in the order they were accepted
  std::string fault;              // why the log cannot be replayed; empty when it is whole
};

class RoomStore {
 public:
  virtual ~RoomStore() = default;
  // Keeps a new room; false when a room of that code exists already.
  virtual bool CreateRoom(const std::string& code, const std::string& settings, uint64_t seed,
                          const std::string& commitment) = 0;
  // Keeps `writes` in their order, all in one durable step; throws StoreFailure having kept
  // none of them.
  virtual void Keep(const std::vector<StoreWrite>& writes) = 0;
  void ClaimSeat(const std::string& code, int seat, const std::string& tokenHash) {
    Keep({StoreWrite::Seat(code, seat, tokenHash)});
  }
  // Keeps entry number `number` (from 1) of the room's log.
  void AppendEntry(const std::string& code, uint64_t number, const LogEntry& entry) {
    Keep({StoreWrite::Entry(code, number, entry)});
  }
  // Forgets the room, its seats and its log.
  void RemoveRoom(const std::string& code) { Keep({StoreWrite::Remove(code)}); }
  // Every room kept, each with its seats and entries in order.
  virtual std::vector<StoredRoom> Rooms() = 0;
};

}  // namespace server
