// The strong computer player's look-ahead: every move it may make, followed over the faces
// of the next roll (weighted as the dice falls for the colour that rolls it) and the best
// reply to each, down to a fixed depth, where the evaluation scores the position.
#pragma once

#include <cstddef>
#include <vector>

#include "ai/Evaluation.h"
#include "ai/Position.h"

namespace ai {

struct SearchSettings {
  // Rolls looked at after the move: 1 looks at the next roll and the move it leads to.
  int depth = 2;
  Weights weights{};
};

// The index in `moves` of the best move of `colour`, which has rolled `d`.
size_t BestMove(const Position& p, const Board& board, int colour, int d,
                const std::vector<Move>& moves, const SearchSettings& settings);

}  // namespace ai
