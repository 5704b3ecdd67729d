// Reading block labels into lookup tables.
#include "match/BoardIndex.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

struct Entry {
  int code;
  int step;
};

// At most one entry per colour.
struct Entries {
  std::array<Entry, 4> items{};
  size_t count = 0;
  const Entry* begin() const { return items.data(); }
  const Entry* end() const { return items.data() + count; }
  void push_back(Entry e) { items[count++] = e; }
};

// Splits a label into its entries; nothing when it is not made only of well-formed ones.
std::optional<Entries> ParseLabel(std::string_view label) {
  Entries entries;
  if (label.empty() || label.back() != '_') return std::nullopt;
  size_t start = 0;
  while (start < label.size()) {
    const size_t end = label.find('_', start);
    const std::string_view part = label.substr(start, end - start);
    if (part.size() < 2 || part.size() > 4) return std::nullopt;
    const int code = BoardIndex::CodeIndex(part.substr(0, 1));
    if (code < 0 || part[1] == '0') return std::nullopt;
    int step = 0;
    for (char c : part.substr(1)) {
      if (c < '0' || c > '9') return std::nullopt;
      step = step * 10 + (c - '0');
    }
    if (step >= BoardIndex::kMaxStep) return std::nullopt;
    for (const Entry& e : entries)
      if (e.code == code) return std::nullopt;  // one entry per colour
    entries.push_back({code, step});
    start = end + 1;
  }
  return entries;
}

}  // namespace

void BoardIndex::Build(const std::vector<platform::GameObject*>& blocks,
                       const std::vector<std::string>& safeLabels, int totalMoves) {
  valid_ = false;
  count_ = 0;
  ++generation_;
  blocks_.clear();
  blocks_.reserve(blocks.size());
  byStep_ = {};
  safeDestination_ = {};
  totalMoves_ = totalMoves;
  const std::string finish = std::to_string(totalMoves);
  const std::string finishEntry = finish + "_";
  for (const std::string& label : safeLabels) {
    auto entries = ParseLabel(label);
    if (!entries) return;
    for (const Entry& e : *entries)
      safeDestination_[static_cast<size_t>(e.code)][static_cast<size_t>(e.step)] = true;
  }
  for (size_t i = 0; i < blocks.size(); ++i) {
    platform::GameObject* object = blocks[i];
    auto entries = ParseLabel(object->name());
    if (!entries) return;
    Block b{object};
    for (const Entry& e : *entries) {
      // Reading a label keeps the last entry of a colour; the lookup by step the first block.
      b.steps[static_cast<size_t>(e.code)] = e.step;
      auto& slot = byStep_[static_cast<size_t>(e.code)][static_cast<size_t>(e.step)];
      if (!slot) slot = object;
    }
    b.safe = std::find(safeLabels.begin(), safeLabels.end(), object->name()) != safeLabels.end();
    b.finishEntry = object->name().find(finishEntry) != std::string::npos;
    b.mentionsFinish = object->name().find(finish) != std::string::npos;
    blocks_.push_back(b);
  }
  // With every name distinct, two blocks have the same name exactly when they are the same.
  std::vector<std::string_view> names;
  names.reserve(blocks_.size());
  for (const Block& b : blocks_) names.push_back(b.object->name());
  std::sort(names.begin(), names.end());
  if (std::adjacent_find(names.begin(), names.end()) != names.end()) return;
  for (size_t i = 0; i < blocks_.size(); ++i)
    blocks_[i].object->SetUserIndex(static_cast<int32_t>(i));
  count_ = blocks_.size();
  valid_ = true;
}
