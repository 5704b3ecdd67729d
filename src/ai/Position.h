// The match as the strong computer player looks ahead on it: a plain record of every piece's
// step, the colours in turn, the dice's counters and the board's squares, with the moves the
// rules allow, what a move does, and how the dice falls for the colour that rolls next.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace ai {

inline constexpr int kColours = 4;  // in the registry's order: Blue, Yellow, Green, Red
inline constexpr int kPieces = 4;
inline constexpr int kFinish = 57;
inline constexpr int kNoSquare = -1;

// The board as squares: which square each colour's step is on, and what a square is.
struct Board {
  // square[c][s]: the square of colour c's step s (1 to kFinish), kNoSquare when none.
  std::array<std::array<int, kFinish + 1>, kColours> square{};
  // stepOn[c][q]: colour c's step on square q, 0 when its path does not cross it.
  std::vector<std::array<int, kColours>> stepOn;
  std::vector<bool> safe;    // by square
  std::vector<bool> shared;  // by square: on more than one colour's path

  int Squares() const { return static_cast<int>(safe.size()); }
};

// Chances of the faces 1 to 6 (index 0 unused).
using Faces = std::array<double, 7>;

struct Position {
  std::array<std::array<int, kPieces>, kColours> steps{};  // 0 in the yard, kFinish home
  std::array<bool, kColours> inTurn{};                     // seated and not finished
  std::array<int, kColours> order{};  // the colours in turn order, `inTurnCount` of them
  int inTurnCount = 0;
  std::array<int, kColours> sixCounter{};  // the quick rule's counters, by colour
  std::array<bool, kColours> aiTable{};    // whether the colour rolls from the computer's table
  int sixRun = 0;                          // sixes in a row, whatever colour rolled them
  bool quick = false;                      // the quick rule applies

  // The colour that rolls after `colour` when the turn passes.
  int Next(int colour) const;
  // How many pieces of colours other than `colour` stand on square `q`.
  int Others(const Board& board, int colour, int q) const;
  bool HasYardPiece(int colour) const;
  bool AllHome(int colour) const;
};

struct Move {
  int piece = 0;
  int to = 0;
};

// What a move did: whether it captured and whether the same colour rolls again.
struct MoveResult {
  bool captured = false;
  bool rollAgain = false;
};

// The moves the rules offer `colour` for the value `d`, in list order.
std::vector<Move> LegalMoves(const Position& p, const Board& board, int colour, int d);
// Plays the move of `colour` with the value `d` on `p`.
MoveResult Apply(Position& p, const Board& board, int colour, const Move& m, int d);
// The chance of each face when `colour` rolls in `p`: its table, the quick rule's six, the
// re-roll of values that would land on a barrier and the six-run limit.
Faces RollChances(const Position& p, const Board& board, int colour);
// The chance of each face of the colour's table alone.
const Faces& TableChances(bool aiTable);
// Advances the dice's counters as a roll of `d` by `colour` does.
void CountRoll(Position& p, int colour, int d);

}  // namespace ai
