// How good a position is for one colour: one sum of named terms over its pieces (progress,
// leaving the yard, the home column, home, safe squares, blocks, the chance that an enemy
// behind reaches a piece, captures on offer), set against the same sum for its opponents.
#pragma once

#include "ai/Position.h"

namespace ai {

struct Weights {
  double progress = 1.0;    // per step along the path
  double outOfYard = 12.0;  // a piece on the board rather than in its yard
  double homeColumn = 8.0;  // a piece in its own column, where nothing can reach it
  double home = 20.0;       // a piece home, beyond its steps
  double safeSquare = 4.0;  // a piece on a safe square of the shared track
  double block = 3.0;       // a piece in a block of two or more on an unsafe square
  double risk = 1.0;        // times the chance of capture, times what the piece would lose
  double threat = 0.3;      // times the chance of capturing, times what the enemy would lose
  double opponents = 1.0;   // how much the opponents' sums count against the colour's own
  double leader = 0.5;      // of that, the share that is the best opponent's alone
};

const Weights& DefaultWeights();

// The sum of the colour's own terms.
double ColourScore(const Position& p, const Board& board, int colour, const Weights& w);
// The colour's sum less its opponents' (a blend of their mean and their best).
double Evaluate(const Position& p, const Board& board, int colour, const Weights& w);

}  // namespace ai
