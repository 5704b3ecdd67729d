// The board table: what every block label says, read once when a match starts. Each board
// question of the rules (the block of a colour's step, a block's step for a colour, safe
// blocks, finish blocks) is answered from it, and the labels are checked as it is built.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Engine.h"
#include "platform/GameObject.h"

class BoardIndex {
 public:
  // Steps of a well-formed label run from 1 to kMaxStep - 1.
  static constexpr int kMaxStep = 64;

  // An empty table: no block is known, every lookup finds nothing.
  static void InitAllVariables();
  // Reads the labels of `blocks` (in list order) and the safe labels. Returns one message,
  // naming the block or label, for every label that is not a run of entries "<code><step>_"
  // with one entry per colour, for every name that two blocks share and for every colour's
  // step that two blocks carry; such a label contributes no entries.
  static std::vector<std::string> Build(const std::vector<platform::GameObject*>& blocks,
                                        const std::vector<std::string>& safeLabels, int totalMoves);

  // The block whose label has the entry of this step for the colour with `teamCode`;
  // nullptr when none has.
  static platform::GameObject* BlockFor(std::string_view teamCode, int step) {
    const int code = CodeIndex(teamCode);
    return InRange(code, step) ? byStep()[static_cast<size_t>(code)][static_cast<size_t>(step)]
                               : nullptr;
  }
  // The step that the block's label gives the colour with `teamCode`; 0 for a block without
  // an entry of that colour, or one that is not on the board.
  static int StepOn(const platform::GameObject* block, std::string_view teamCode) {
    const int code = CodeIndex(teamCode);
    const Block* b = Find(block);
    return b && code >= 0 ? b->steps[static_cast<size_t>(code)] : 0;
  }
  // Whether the block's name is one of the safe labels.
  static bool IsSafe(const platform::GameObject* block) {
    const Block* b = Find(block);
    return b && b->safe;
  }
  // Whether the block's label has an entry of the finish step.
  static bool IsFinish(const platform::GameObject* block) {
    const Block* b = Find(block);
    return b && b->finish;
  }
  // Whether a safe label has the entry of this step for the colour with `teamCode`.
  static bool IsSafeDestination(std::string_view teamCode, int step) {
    const int code = CodeIndex(teamCode);
    return InRange(code, step) &&
           safeDestinations()[static_cast<size_t>(code)][static_cast<size_t>(step)];
  }

  // 0 for "b", 1 "y", 2 "g", 3 "r"; -1 for anything else.
  static int CodeIndex(std::string_view teamCode) {
    if (teamCode.size() != 1) return -1;
    switch (teamCode[0]) {
      case 'b':
        return 0;
      case 'y':
        return 1;
      case 'g':
        return 2;
      case 'r':
        return 3;
      default:
        return -1;
    }
  }

 private:
  struct Block {
    const platform::GameObject* object = nullptr;  // none for the rows between blocks
    std::array<int, 4> steps{};                    // 0 where the label has no entry of the colour
    bool safe = false;
    bool finish = false;
  };
  // The row of a block: rows are kept by the objects' creation numbers (serial), counted
  // from the first block's, so a block's row is found without a search.
  static const Block* Find(const platform::GameObject* block) {
    if (!block) return nullptr;
    const State& s = platform::ClassWide<State>();
    const uint64_t row = block->serial() - s.firstSerial;
    return row < s.rows.size() && s.rows[row].object == block ? &s.rows[row] : nullptr;
  }
  static bool InRange(int code, int step) { return code >= 0 && step >= 0 && step < kMaxStep; }

  static uint64_t& firstSerial() { return platform::ClassWide<State>().firstSerial; }
  static std::vector<Block>& rows() { return platform::ClassWide<State>().rows; }
  static std::array<std::array<platform::GameObject*, kMaxStep>, 4>& byStep() {
    return platform::ClassWide<State>().byStep;
  }
  static std::array<std::array<bool, kMaxStep>, 4>& safeDestinations() {
    return platform::ClassWide<State>().safeDestinations;
  }

  // The class-wide state above, one record per match world.
  struct State {
    uint64_t firstSerial = 0;
    std::vector<Block> rows{};
    std::array<std::array<platform::GameObject*, kMaxStep>, 4> byStep{};
    std::array<std::array<bool, kMaxStep>, 4> safeDestinations{};
  };
};
