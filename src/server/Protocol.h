// The messages of a room's WebSocket, as JSON text. A client opens a room ("create"), takes a
// free seat ("join"), comes back to its seat with the seat's token and the last version it
// has ("resume"), and sends intents; the server answers with "welcome", numbered "event"s,
// "seats" notices, "refused", "repeat" and "error". Every client message has a size limit
// and a checked shape: known fields only, each of its type and range.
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

struct ClientMessage {
  enum class Kind { Create, Join, Resume, Intent };
  Kind kind = Kind::Create;
  std::string game;                // Create
  std::vector<std::string> seats;  // Create: "person" or "computer" per seat
  std::string room;                // Join, Resume
  std::string token;               // Resume
  uint64_t version = 0;            // Join, Resume: the last event the client has
  Intent intent;                   // Intent (its seat is the connection's)
};

// Reads one client message; on failure returns why and leaves `message` unspecified.
std::string ParseClientMessage(std::string_view text, ClientMessage& message);

// One seat as the clients see it.
struct SeatView {
  std::string kind;  // "person" or "computer"
  std::string colour;
  bool taken = false;     // a person holds its token
  bool computer = false;  // the computer plays it now
};

struct WelcomeView {
  std::string room;
  int seat = -1;
  std::string token;  // only when the seat was just given
  std::string game;
  std::vector<SeatView> seats;
  uint64_t version = 0;
  uint64_t lastSeq = 0;  // the seat's last accepted sequence number
  std::string commitment;
};

// What caused an event: the match's opening (no intent), or an intent.
struct EventView {
  std::string room;
  uint64_t version = 0;
  const Intent* cause = nullptr;
  const std::vector<MatchStep>* steps = nullptr;
  std::optional<Awaited> next;
  std::string hash;
  const MatchResult* result = nullptr;  // once the match has ended
  uint64_t seed = 0;                    // shown with the result
};

std::string WelcomeMessage(const WelcomeView& welcome);
std::string SeatsMessage(const std::string& room, const std::vector<SeatView>& seats);
std::string EventMessage(const EventView& event);
std::string RefusedMessage(uint64_t seq, const std::string& reason);
std::string RepeatMessage(uint64_t seq);
std::string ErrorMessage(const std::string& reason);

}  // namespace server
