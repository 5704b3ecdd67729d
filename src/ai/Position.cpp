// The rules of a move and of a roll, on the plain record the look-ahead plays on.
#include "ai/Position.h"

namespace ai {

namespace {

// The people's table: 1 to 4 three times in sixteen, 5 and 6 twice; the computer's: 1 to 3
// four times in fifteen, 4 to 6 once.
constexpr Faces kPersonFaces{0, 3 / 16.0, 3 / 16.0, 3 / 16.0, 3 / 16.0, 2 / 16.0, 2 / 16.0};
constexpr Faces kComputerFaces{0, 4 / 15.0, 4 / 15.0, 4 / 15.0, 1 / 15.0, 1 / 15.0, 1 / 15.0};

// Whether the value would land one of the colour's pieces on a barrier.
bool Blocked(const Position& p, const Board& board, int colour, int d) {
  for (int s : p.steps[colour]) {
    if (s == 0 || s + d > kFinish) continue;
    const int q = board.square[colour][s + d];
    if (q != kNoSquare && !board.safe[q] && p.Others(board, colour, q) >= 2) return true;
  }
  return false;
}

}  // namespace

int Position::Next(int colour) const {
  for (int i = 0; i < inTurnCount; ++i)
    if (order[i] == colour) return order[(i + 1) % inTurnCount];
  return inTurnCount > 0 ? order[0] : colour;
}

int Position::Others(const Board& board, int colour, int q) const {
  int n = 0;
  for (int c = 0; c < kColours; ++c) {
    if (c == colour) continue;
    for (int s : steps[c])
      if (s > 0 && board.square[c][s] == q) ++n;
  }
  return n;
}

bool Position::HasYardPiece(int colour) const {
  for (int s : steps[colour])
    if (s == 0) return true;
  return false;
}

bool Position::AllHome(int colour) const {
  for (int s : steps[colour])
    if (s != kFinish) return false;
  return true;
}

std::vector<Move> LegalMoves(const Position& p, const Board& board, int colour, int d) {
  std::vector<Move> moves;
  const auto& mine = p.steps[colour];
  for (int i = 0; i < kPieces; ++i) {
    const int s = mine[i];
    if (s == 0) {
      if (d == 6) moves.push_back({i, 1});
      continue;
    }
    if (s == kFinish || s + d > kFinish) continue;
    const int q = board.square[colour][s + d];
    if (q != kNoSquare && !board.safe[q] && p.Others(board, colour, q) >= 2) continue;
    moves.push_back({i, s + d});
  }
  return moves;
}

MoveResult Apply(Position& p, const Board& board, int colour, const Move& m, int d) {
  MoveResult r;
  p.steps[colour][m.piece] = m.to;
  const int q = board.square[colour][m.to];
  if (q != kNoSquare && !board.safe[q]) {
    for (int c = 0; c < kColours && !r.captured; ++c) {
      if (c == colour) continue;
      for (int& s : p.steps[c])
        if (s > 0 && board.square[c][s] == q) {
          s = 0;
          r.captured = true;
          break;
        }
    }
  }
  const bool finished = p.AllHome(colour);
  if (finished && p.inTurn[colour]) {
    p.inTurn[colour] = false;
    int k = 0;
    for (int i = 0; i < p.inTurnCount; ++i)
      if (p.order[i] != colour) p.order[k++] = p.order[i];
    p.inTurnCount = k;
  }
  r.rollAgain = !finished && (d == 6 || r.captured || m.to == kFinish);
  return r;
}

const Faces& TableChances(bool aiTable) { return aiTable ? kComputerFaces : kPersonFaces; }

Faces RollChances(const Position& p, const Board& board, int colour) {
  Faces f = TableChances(p.aiTable[colour]);
  if (p.quick && p.HasYardPiece(colour) && p.sixCounter[colour] == 2)
    f = Faces{0, 0, 0, 0, 0, 0, 1};
  // A value that would land on a barrier is rolled again, uniformly, until one is not.
  std::array<bool, 7> blocked{};
  double rejected = 0;
  int accepted = 0;
  for (int d = 1; d <= 6; ++d) {
    blocked[d] = Blocked(p, board, colour, d);
    if (blocked[d])
      rejected += f[d];
    else
      ++accepted;
  }
  if (accepted > 0 && accepted < 6)
    for (int d = 1; d <= 6; ++d) f[d] = blocked[d] ? 0 : f[d] + rejected / accepted;
  // A third six in a row becomes one of 1 to 5.
  if (p.sixRun >= 2) {
    for (int d = 1; d <= 5; ++d) f[d] += f[6] / 5;
    f[6] = 0;
  }
  return f;
}

void CountRoll(Position& p, int colour, int d) {
  p.sixRun = d == 6 ? (p.sixRun + 1) % 3 : 0;
  if (!p.quick || !p.HasYardPiece(colour)) return;
  int& c = p.sixCounter[colour];
  c = d == 6 ? 0 : c + 1;
}

}  // namespace ai
