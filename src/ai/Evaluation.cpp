// The evaluation of a position.
#include "ai/Evaluation.h"

#include <algorithm>

namespace ai {

namespace {

// The chance that colour `by`, rolling next, moves a piece exactly `k` steps along its
// path: with one face, or with a six and then the rest.
double ReachChance(const Position& p, int by, int k) {
  const Faces& f = TableChances(p.aiTable[by]);
  if (k >= 1 && k <= 6) return f[k];
  if (k >= 7 && k <= 12) return f[6] * f[k - 6];
  return 0;
}

// What a piece on step `s` is worth before risk: what a capture would take away.
double Standing(int s, const Weights& w) { return s == 0 ? 0 : w.outOfYard + w.progress * s; }

// The chance that some enemy piece behind the square reaches it with its next move (the
// enemies taken as independent), or that the piece reaches an enemy ahead, weighted by what
// that enemy would lose: the two sides of one walk over the pieces of the other colours.
struct Exposure {
  double risk = 0;
  double threat = 0;
};

Exposure ExposureOf(const Position& p, const Board& board, int colour, int q, int s,
                    const Weights& w) {
  double safeFromAll = 1;
  double threat = 0;
  for (int e = 0; e < kColours; ++e) {
    if (e == colour || !p.inTurn[e]) continue;
    const int enemyStepHere = board.stepOn[q][e];
    for (int es : p.steps[e]) {
      if (es == 0 || es == kFinish) continue;
      if (enemyStepHere > 0) safeFromAll *= 1 - ReachChance(p, e, enemyStepHere - es);
      // The enemy piece ahead on my path, on an unsafe square.
      const int eq = board.square[e][es];
      if (eq == kNoSquare || board.safe[eq]) continue;
      const int myStepThere = board.stepOn[eq][colour];
      if (myStepThere > s) threat += ReachChance(p, colour, myStepThere - s) * Standing(es, w);
    }
  }
  return {1 - safeFromAll, threat};
}

}  // namespace

const Weights& DefaultWeights() {
  static const Weights w{};
  return w;
}

double ColourScore(const Position& p, const Board& board, int colour, const Weights& w) {
  double score = 0;
  const auto& mine = p.steps[colour];
  for (int s : mine) {
    if (s == 0) continue;
    if (s == kFinish) {
      score += Standing(s, w) + w.home;
      continue;
    }
    score += Standing(s, w);
    const int q = board.square[colour][s];
    if (q == kNoSquare) continue;
    if (!board.shared[q]) {
      score += w.homeColumn;
      continue;
    }
    if (board.safe[q]) {
      score += w.safeSquare;
      continue;
    }
    const int together = static_cast<int>(std::count_if(
        mine.begin(), mine.end(), [&](int t) { return t > 0 && board.square[colour][t] == q; }));
    if (together >= 2) {
      score += w.block;
      continue;
    }
    const Exposure x = ExposureOf(p, board, colour, q, s, w);
    score += w.threat * x.threat - w.risk * x.risk * Standing(s, w);
  }
  return score;
}

double Evaluate(const Position& p, const Board& board, int colour, const Weights& w) {
  double best = 0, sum = 0;
  int n = 0;
  for (int c = 0; c < kColours; ++c) {
    if (c == colour || !p.inTurn[c]) continue;
    const double s = ColourScore(p, board, c, w);
    best = n == 0 ? s : std::max(best, s);
    sum += s;
    ++n;
  }
  const double others = n == 0 ? 0 : w.leader * best + (1 - w.leader) * sum / n;
  return ColourScore(p, board, colour, w) - w.opponents * others;
}

}  // namespace ai
