// What a seat asks of its room's match, and what happened in the match because of it, as
// plain records: the room stores the first and sends the second.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace server {

enum class Action { Roll, Move, Leave };

struct Intent {
  int seat = 0;
  uint64_t seq = 0;  // the client's sequence number, rising per seat
  Action action = Action::Roll;
  int piece = -1;  // for Move: piece K of the seat's colour, 0-based in match-start order
};

// One thing the match did.
struct MatchStep {
  enum class Kind { Roll, NothingToMove, Move, Capture, Home };
  Kind kind = Kind::Roll;
  std::string colour;
  int value = 0;  // Roll: the value
  int piece = -1;
  int from = 0, to = 0;  // Move: steps on the piece's path, 0 its yard
  // Roll: the roller's count of rolls without a six while a piece waited in its yard, and the
  // run of sixes, as the roll left them.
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

}  // namespace server
