// Expectimax over the dice: a chance node per roll, and at each the best move for the
// colour that rolled, judged by that colour's own evaluation.
#include "ai/Search.h"

namespace ai {

namespace {

struct Searcher {
  const Board& board;
  const SearchSettings& settings;
  int me;

  // The value for `me` of the position where `mover` is about to roll, `depth` rolls left.
  double Roll(const Position& p, int mover, int depth) const {
    if (depth == 0 || p.inTurnCount <= 1 || !p.inTurn[static_cast<size_t>(me)])
      return Evaluate(p, board, me, settings.weights);
    const Faces f = RollChances(p, board, mover);
    double value = 0;
    for (int d = 1; d <= 6; ++d)
      if (f[static_cast<size_t>(d)] > 0)
        value += f[static_cast<size_t>(d)] * AfterRoll(p, mover, d, depth);
    return value;
  }

  // The value for `me` once `mover` has rolled `d`: the mover plays the move best for
  // itself; with no move the turn passes (a six rolls again).
  double AfterRoll(const Position& p, int mover, int d, int depth) const {
    Position rolled = p;
    CountRoll(rolled, mover, d);
    const std::vector<Move> moves = LegalMoves(rolled, board, mover, d);
    if (moves.empty()) return Roll(rolled, d == 6 ? mover : rolled.Next(mover), depth - 1);
    double bestForMover = 0, valueForMe = 0;
    for (size_t i = 0; i < moves.size(); ++i) {
      Position child = rolled;
      const MoveResult r = Apply(child, board, mover, moves[i], d);
      const int next = r.rollAgain ? mover : child.Next(mover);
      if (mover == me) {
        const double v = Roll(child, next, depth - 1);
        if (i == 0 || v > bestForMover) bestForMover = valueForMe = v;
      } else {
        const double own = Evaluate(child, board, mover, settings.weights);
        if (i == 0 || own > bestForMover) {
          bestForMover = own;
          valueForMe = depth == 1 ? Evaluate(child, board, me, settings.weights)
                                  : Roll(child, next, depth - 1);
        }
      }
    }
    return valueForMe;
  }
};

}  // namespace

size_t BestMove(const Position& p, const Board& board, int colour, int d,
                const std::vector<Move>& moves, const SearchSettings& settings) {
  const Searcher search{board, settings, colour};
  size_t best = 0;
  double bestValue = 0;
  for (size_t i = 0; i < moves.size(); ++i) {
    Position child = p;
    const MoveResult r = Apply(child, board, colour, moves[i], d);
    const double v = search.Roll(child, r.rollAgain ? colour : child.Next(colour), settings.depth);
    if (i == 0 || v > bestValue) {
      best = i;
      bestValue = v;
    }
  }
  return best;
}

}  // namespace ai
