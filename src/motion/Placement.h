// Putting a piece straight onto a step of its path (or back in its yard) and laying out the
// blocks it left and entered: test positions and resumed matches.
#pragma once

#include "match/Player.h"

// Puts the piece on step `step` of its path (0 = its yard). Returns false, changing
// nothing, when the board has no block for that step.
bool PlacePiece(Player& piece, int step);
