// What a seat asks of its room's match, what the room does by itself, and what happened in
// the match because of either, as plain records: the room stores the first two and sends
// the third.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace server {

// A seat's action: the dice, a piece, leaving the seat to the computer, or taking it back
// from the computer that stood in.
enum class Action { Roll, Move, Leave, Back };

struct Intent {
  int seat = 0;
  uint64_t seq = 0;  // the client's sequence number, rising per seat; 0 when the room sent it
  Action action = Action::Roll;
  int piece = -1;  // for Move: piece K of the seat's colour, 0-based in match-start order
};

// One entry of a room's log after its settings: a seat ready or not in the lobby, a seat's
// intent, the host's start, the room playing one action for a seat whose time ran out, the
// computer standing in for a seat, or a seat's vote for another match.
struct LogEntry {
  enum class Kind { Intent, Start, Timeout, Away, Rematch, Ready, Unready };
  Kind kind = Kind::Intent;
  Intent intent;  // Intent: the seat's; the others use only its seat (the host's for Start)
};

// One thing the match did.
struct MatchStep {
  enum class Kind { Roll, NothingToMove, Move, Capture, Home };
  Kind kind = Kind::Roll;
  std::string colour;
  int value = 0;  // Roll: the value
  int piece = -1;
  int from = 0, to = 0;  // Move: steps on the piece's path, 0 its yard
  // Roll: the roller's rolls without a six while a piece waited in its yard, and the run of
  // sixes, both as they stand after the roll.
  int sixes = 0, run = 0;
};

// What the match waits for next: a seat played by a person, its colour and its choice.
struct Awaited {
  int seat = -1;
  std::string colour;
  Action action = Action::Roll;
  std::vector<int> pieces;  // Move: the pieces that may move
};

const char* ActionName(Action action);
const char* StepKindName(MatchStep::Kind kind);
// The name an entry has in the log: its action for an intent ("roll"), else its kind
// ("start", "timeout", "away", "rematch").
const char* EntryName(const LogEntry& entry);
// Sets the kind (and an intent's action) that `name` gives; false for a name of none.
bool EntryFromName(const std::string& name, LogEntry& entry);

}  // namespace server
