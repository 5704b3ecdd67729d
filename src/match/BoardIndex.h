// What the block labels say, read once per match: the block of every colour's step, each
// block's step for every colour, and which blocks are safe. Every answer is the one the
// labels give when searched as text; a board whose labels are not all well formed
// (entries of a team letter, digits and "_") is not indexed and is searched as text.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/GameObject.h"

class BoardIndex {
 public:
  static constexpr int kMaxStep = 64;

  // Reads the labels of `blocks` (in list order) against the safe labels.
  void Build(const std::vector<platform::GameObject*>& blocks,
             const std::vector<std::string>& safeLabels, int totalMoves);
  bool valid() const { return valid_; }
  size_t size() const { return blocks_.size(); }
  // Counts the builds; 0 before the first.
  uint64_t generation() const { return generation_; }
  // (A valid index was read from lists that exist, so no missing list matches it.)
  bool BuiltFor(const void* blocks, size_t count, const void* safe, int totalMoves) const {
    return valid_ && blocks == blocksKey_ && count == count_ && safe == safeKey_ &&
           totalMoves == totalMoves_;
  }
  // Remembers which lists the tables were read from. Holding them weakly keeps their
  // storage from being reused while the tables live, so a new list never has the address
  // of the one the tables belong to.
  void SetKeys(const std::shared_ptr<void>& blocks, const std::shared_ptr<void>& safe) {
    blocksKey_ = blocks.get();
    safeKey_ = safe.get();
    blocksHold_ = blocks;
    safeHold_ = safe;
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

  // The first block whose label has this entry; nullptr when none has.
  platform::GameObject* BlockFor(int code, int step) const {
    return step >= 0 && step < kMaxStep
               ? byStep_[static_cast<size_t>(code)][static_cast<size_t>(step)]
               : nullptr;
  }
  // Whether `block` is one of the indexed blocks (none before a valid reading).
  bool Knows(const platform::GameObject* block) const {
    const int i = block->userIndex();
    return static_cast<uint32_t>(i) < count_ && blocks_[static_cast<size_t>(i)].object == block;
  }
  // The block's step for the colour (0 when its label has no entry for it). Knows(block).
  int StepOn(const platform::GameObject* block, int code) const {
    return blocks_[static_cast<size_t>(block->userIndex())].steps[static_cast<size_t>(code)];
  }
  // Whether the block's label contains "<code><step>_". Knows(block).
  bool HasEntry(const platform::GameObject* block, int code, int step) const {
    return step > 0 && StepOn(block, code) == step;
  }
  bool IsSafe(const platform::GameObject* block) const {
    return blocks_[static_cast<size_t>(block->userIndex())].safe;
  }
  // Whether the label contains the finish step followed by "_", and the finish step at all.
  bool HasFinishEntry(const platform::GameObject* block) const {
    return blocks_[static_cast<size_t>(block->userIndex())].finishEntry;
  }
  bool MentionsFinish(const platform::GameObject* block) const {
    return blocks_[static_cast<size_t>(block->userIndex())].mentionsFinish;
  }
  // Whether a destination "<code><step>" followed by "_" occurs in a safe label.
  bool SafeDestination(int code, int step) const {
    return step >= 0 && step < kMaxStep &&
           safeDestination_[static_cast<size_t>(code)][static_cast<size_t>(step)];
  }

 private:
  struct Block {
    platform::GameObject* object;
    std::array<int, 4> steps{};
    bool safe = false;
    bool finishEntry = false;
    bool mentionsFinish = false;
  };
  bool valid_ = false;
  uint64_t generation_ = 0;
  const void* blocksKey_ = nullptr;
  const void* safeKey_ = nullptr;
  std::weak_ptr<void> blocksHold_;
  std::weak_ptr<void> safeHold_;
  int totalMoves_ = 0;
  size_t count_ = 0;  // blocks_.size() once valid
  std::vector<Block> blocks_;
  std::array<std::array<platform::GameObject*, kMaxStep>, 4> byStep_{};
  std::array<std::array<bool, kMaxStep>, 4> safeDestination_{};
};
