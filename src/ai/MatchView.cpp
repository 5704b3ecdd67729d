// Reading the match in play into the look-ahead's record.
#include "ai/MatchView.h"

#include <algorithm>
#include <string>
#include <vector>

#include "match/BoardIndex.h"
#include "match/Colours.h"
#include "match/GameSelection.h"
#include "match/GameVariables.h"

namespace ai {

// Copies the live match into the plain records the look-ahead plays on. TakeBoard maps each
// colour's steps to numbered squares, and TakePosition fills in pieces, turn order and counters.
// Both index colours by their place in kDefaultOrder, as ColourIndex does, so a Position's steps
// can be looked up in the Board.
int ColourIndex(std::string_view colour) {
  const auto& all = colours::kDefaultOrder;
  const auto it = std::find(all.begin(), all.end(), colour);
  return it == all.end() ? -1 : static_cast<int>(it - all.begin());
}

Board TakeBoard() {
  Board board;
  // Squares are numbered by the blocks' places in the registry's list.
  std::vector<const platform::GameObject*> blocks(GameVariables::allBlocks()->begin(),
                                                  GameVariables::allBlocks()->end());
  // Address order lets lower_bound find a block below; a square's number is its index in this
  // sorted list.
  std::sort(blocks.begin(), blocks.end());
  board.stepOn.assign(blocks.size(), {});
  board.safe.assign(blocks.size(), false);
  board.shared.assign(blocks.size(), false);
  for (int c = 0; c < kColours; ++c) {
    const std::string code(colours::TeamCode(colours::kDefaultOrder[c]));
    for (int s = 0; s <= kFinish; ++s) {
      const platform::GameObject* block = s == 0 ? nullptr : BoardIndex::BlockFor(code, s);
      const auto it = std::lower_bound(blocks.begin(), blocks.end(), block);
      // lower_bound gives only an insertion point, so the match must be checked; step 0 has no
      // block and stays kNoSquare.
      const bool found = block && it != blocks.end() && *it == block;
      const int q = found ? static_cast<int>(it - blocks.begin()) : kNoSquare;
      board.square[c][s] = q;
      if (q == kNoSquare) continue;
      board.stepOn[q][c] = s;
      board.safe[q] = BoardIndex::IsSafe(block);
    }
  }
  // Needs every colour's steps filled in first: a stepOn of {14, 1, 0, 0} counts two colours and
  // is shared, {55, 0, 0, 0} is not.
  for (size_t q = 0; q < blocks.size(); ++q)
    board.shared[q] = std::count_if(board.stepOn[q].begin(), board.stepOn[q].end(),
                                    [](int s) { return s > 0; }) > 1;
  return board;
}

Position TakePosition(int sixRun) {
  Position p;
  for (int c = 0; c < kColours; ++c) {
    const List<Player*> list = GameVariables::PlayersOfColour(colours::kDefaultOrder[c]);
    for (size_t i = 0; i < list->size() && i < kPieces; ++i) {
      const Player* piece = (*list)[i];
      p.steps[c][i] = piece->GetPlayerBlock() ? piece->GetPlayerBlockNumber() : 0;
    }
  }
  const auto& teams = *GameVariables::teams();
  const auto& counters = *GameVariables::sixCounter();
  // Here k is the place in turn order and c the colour: teams Red, Green give order {3, 2}, and
  // counters[0] goes to sixCounter[3].
  for (size_t k = 0; k < teams.size() && p.inTurnCount < kColours; ++k) {
    const int c = ColourIndex(teams[k]);
    if (c < 0) continue;
    p.order[p.inTurnCount++] = c;
    p.inTurn[c] = true;
    p.sixCounter[c] = k < counters.size() ? counters[k] : 0;
    // The dice's own test: the computer's table for every colour in turn but the first.
    p.aiTable[c] = GameSelection::isComputer() && k > 0;
  }
  p.sixRun = sixRun;
  const GameType* type = GameSelection::Type();
  p.quick = type && !type->classic;
  return p;
}

}  // namespace ai
