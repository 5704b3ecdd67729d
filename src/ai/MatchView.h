// The look-ahead's record of the match now in play, read from the registry, the board table,
// the dice's counters and the match options.
#pragma once

#include <string_view>

#include "ai/Position.h"

class Player;

namespace ai {

// The squares of the board table of the match in play.
Board TakeBoard();
// The pieces, the colours in turn and the quick rule's counters of the match in play, with
// the dice's run of sixes.
Position TakePosition(int sixRun);
// The colour's index in the registry's order (Blue, Yellow, Green, Red); -1 for no colour.
int ColourIndex(std::string_view colour);

}  // namespace ai
