// Setting up the match copy that follows a room's match: the game type's options, who plays
// where (our colour, the computer's), and the position it starts from, which the next match
// start puts back as it puts back a continued match.
#pragma once

#include <string>
#include <vector>

#include "match/GameType.h"
#include "match/SavedMatch.h"

namespace online {

struct MatchStart {
  const GameType* type = nullptr;
  std::vector<std::string> colours;   // seated, in seat order
  std::string own;                    // our colour; empty when we only watch
  std::vector<std::string> computer;  // the colours the computer plays
};

// The position of a match that has just begun: every piece in its yard, the first colour to
// roll, every counter at nought.
SavedMatch FreshPosition(const MatchStart& start);
// Writes the options and the seat rules, and leaves `position` for the next match start.
void PrepareFollowedMatch(const MatchStart& start, SavedMatch position);

}  // namespace online
