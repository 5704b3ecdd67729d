// The messages of a room's WebSocket, as JSON text. A client opens a room ("create"), takes a
// free seat in its lobby ("join"), comes back to its seat with the seat's token and the last
// version it has ("resume"), says it is ready, starts the match (the host), sends intents,
// asks for another match and sends emoji; the server answers with "welcome", numbered
// "event"s, "snapshot"s for a client far behind, "seats" notices, "emoji", "refused",
// "repeat", "error" and "closed". Every client message has a size limit and a checked
// shape: known fields only, each of its type and range.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/MatchIntent.h"
#include "server/RoomMatch.h"

namespace server {

inline constexpr size_t kMessageLimit = 4096;  // bytes of one client message
inline constexpr int kEmojiCount = 6;          // emoji 0 to 5

struct ClientMessage {
  enum class Kind { Create, Join, Resume, Ready, Start, Intent, Rematch, Emoji };
  Kind kind = Kind::Create;
  std::string game;                                     // Create
  std::vector<std::string> seats;                       // Create: "person" or "computer" per seat
  AiLevel level = AiLevel::Normal;                      // Create
  int turnSeconds = RoomSettings::kDefaultTurnSeconds;  // Create
  std::string room;                                     // Join, Resume
  std::string token;                                    // Resume
  uint64_t version = 0;  // Join, Resume: the last event the client has
  bool ready = false;    // Ready
  int emoji = 0;         // Emoji
  Intent intent;         // Intent (its seat is the connection's)
};

// Reads one client message; on failure returns why and leaves `message` unspecified.
std::string ParseClientMessage(std::string_view text, ClientMessage& message);

// One seat as the clients see it.
struct SeatView {
  std::string kind;  // "person" or "computer"
  std::string colour;
  bool taken = false;      // a person holds its token
  bool connected = false;  // a client holds the seat now
  bool ready = false;      // in the lobby
  bool away = false;       // the computer stands in for its person
  bool computer = false;   // the computer plays it now
  bool rematch = false;    // its person asked for another match
  friend bool operator==(const SeatView&, const SeatView&) = default;
};

// What every client of a room hears of the room as a whole.
struct RoomView {
  std::string room;
  std::string phase;  // "lobby", "playing" or "ended"
  int host = 0;
  std::vector<SeatView> seats;
  friend bool operator==(const RoomView&, const RoomView&) = default;
};

struct WelcomeView {
  RoomView room;
  int seat = -1;
  std::string token;  // only when the seat was just given
  std::string game;
  std::string level;
  int match = 0;  // 0 in the lobby
  int turnSeconds = 0;
  uint64_t version = 0;
  uint64_t lastSeq = 0;    // the seat's last accepted sequence number
  std::string commitment;  // of the match's seed; empty in the lobby
};

// What the match waits for, and the seconds left for it (0: none shown).
struct NextView {
  std::optional<Awaited> awaited;
  int deadline = 0;
};

// One event: its cause, what the match did and what it waits for.
struct EventView {
  std::string room;
  uint64_t version = 0;
  int match = 0;
  const LogEntry* cause = nullptr;  // the log entry that made it; never null
  const std::vector<MatchStep>* steps = nullptr;
  NextView next;
  std::string hash;
  // The match's first event: the seat colours and the commitment to its seed.
  const std::vector<std::string>* colours = nullptr;
  std::string commitment;
  const MatchResult* result = nullptr;  // once the match has ended
  uint64_t seed = 0;                    // shown with the result
};

// The match as it stands, for a client too far behind for its events.
struct SnapshotView {
  std::string room;
  uint64_t version = 0;
  int match = 0;
  std::string position;  // RoomMatch::SavedForm
  NextView next;
  std::string hash;
};

std::string WelcomeMessage(const WelcomeView& welcome);
std::string SeatsMessage(const RoomView& room);
std::string EventMessage(const EventView& event);
std::string SnapshotMessage(const SnapshotView& snapshot);
std::string EmojiMessage(const std::string& room, int seat, int emoji);
std::string ClosedMessage(const std::string& room);
std::string RefusedMessage(uint64_t seq, const std::string& reason);
std::string RepeatMessage(uint64_t seq);
std::string ErrorMessage(const std::string& reason);

}  // namespace server
