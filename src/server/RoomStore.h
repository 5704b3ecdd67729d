// Where rooms are kept so that a restarted server can rebuild them: each room's settings and
// master seed (with the commitment to its first match's seed) first, its seat claims (token
// hashes, never tokens) and then every entry of its log in order (starts, accepted intents,
// timeouts, stand-ins, rematch votes). Every call returns once its change is durable, so
// that nothing a client was told can be lost. One interface for every store (SQLite on one
// node; a shared store for several nodes later).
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
  virtual void ClaimSeat(const std::string& code, int seat, const std::string& tokenHash) = 0;
  // Keeps entry number `number` (from 1) of the room's log.
  virtual void AppendEntry(const std::string& code, uint64_t number, const LogEntry& entry) = 0;
  // Forgets the room, its seats and its log.
  virtual void RemoveRoom(const std::string& code) = 0;
  // Every room kept, each with its seats and entries in order.
  virtual std::vector<StoredRoom> Rooms() = 0;
};

}  // namespace server
