// Reading and checking the block labels into the board table.
#include "match/BoardIndex.h"

#include <algorithm>
#include <optional>

namespace {

// Parses block labels such as "r14_b27_y40_g1_" into colour and step pairs and fills the
// class-wide tables that the header's lookups read. Build clears the tables, marks the safe
// destinations, then gives each block a row by its serial and enters its steps. Malformed labels,
// repeated blocks and clashes are collected as messages while the rest of the board is still
// indexed.
struct Entry {
  int code;
  int step;
};

// A label's entries: at most one per colour.
struct Entries {
  // Four slots are enough: CodeIndex knows four colours and ParseLabel refuses a second entry for
  // one of them.
  std::array<Entry, 4> items{};
  size_t count = 0;
  const Entry* begin() const { return items.data(); }
  const Entry* end() const { return items.data() + count; }
};

// Splits a label into its entries; nothing when it is not made only of well-formed ones.
std::optional<Entries> ParseLabel(std::string_view label) {
  Entries entries;
  // The closing underscore makes every find in the loop below succeed, so end is never npos.
  if (label.empty() || label.back() != '_') return std::nullopt;
  size_t start = 0;
  while (start < label.size()) {
    const size_t end = label.find('_', start);
    const std::string_view part = label.substr(start, end - start);
    if (part.size() < 2 || part.size() > 3) return std::nullopt;
    const int code = BoardIndex::CodeIndex(part.substr(0, 1));
    // Refusing a leading zero rules out step 0, which StepOn returns for "no entry", and double
    // spellings such as "b07_".
    if (code < 0 || part[1] == '0') return std::nullopt;
    int step = 0;
    for (char c : part.substr(1)) {
      if (c < '0' || c > '9') return std::nullopt;
      step = step * 10 + (c - '0');
    }
    // The step indexes arrays of kMaxStep elements, so 63 is the highest accepted and "b64_"
    // spoils the whole label.
    if (step >= BoardIndex::kMaxStep) return std::nullopt;
    for (const Entry& e : entries)
      if (e.code == code) return std::nullopt;  // one entry per colour
    entries.items[entries.count++] = {code, step};
    start = end + 1;
  }
  return entries;
}

}  // namespace

void BoardIndex::InitAllVariables() {
  firstSerial() = 0;
  rows() = {};
  byStep() = {};
  safeDestinations() = {};
}

std::vector<std::string> BoardIndex::Build(const std::vector<platform::GameObject*>& blockList,
                                           const std::vector<std::string>& safeLabels,
                                           int totalMoves) {
  InitAllVariables();
  std::vector<std::string> faults;
  for (const std::string& label : safeLabels) {
    const auto entries = ParseLabel(label);
    if (!entries) {
      faults.push_back("safe label '" + label + "' is not a well-formed block label");
      continue;
    }
    for (const Entry& e : *entries)
      safeDestinations()[static_cast<size_t>(e.code)][static_cast<size_t>(e.step)] = true;
  }
  if (blockList.empty()) return faults;
  const auto [first, last] =
      std::minmax_element(blockList.begin(), blockList.end(),
                          [](const auto* a, const auto* b) { return a->serial() < b->serial(); });
  firstSerial() = (*first)->serial();
  // Serials 10, 12 and 15 give six rows; rows 1, 3 and 4 keep a null object, which Find never
  // matches.
  rows().resize((*last)->serial() - firstSerial() + 1);
  for (platform::GameObject* object : blockList) {
    const std::string& name = object->name();
    Block& block = rows()[object->serial() - firstSerial()];
    if (block.object == object) {
      faults.push_back("block '" + name + "' is listed twice");
      continue;
    }
    block.object = object;
    block.safe = std::find(safeLabels.begin(), safeLabels.end(), name) != safeLabels.end();
    if (const auto entries = ParseLabel(name)) {
      for (const Entry& e : *entries) {
        block.steps[static_cast<size_t>(e.code)] = e.step;
        if (e.step == totalMoves) block.finish = true;
        auto& slot = byStep()[static_cast<size_t>(e.code)][static_cast<size_t>(e.step)];
        // The first block in list order keeps the slot, so BlockFor goes on returning that one.
        if (slot)
          faults.push_back("block '" + name + "': block '" + slot->name() +
                           "' already carries the entry of its step " + std::to_string(e.step));
        else
          slot = object;
      }
    } else {
      faults.push_back("block '" + name + "' is not a well-formed block label");
    }
  }
  std::vector<std::string_view> names;
  for (const Block& block : rows())
    if (block.object) names.push_back(block.object->name());
  std::sort(names.begin(), names.end());
  // upper_bound jumps past the whole run of equal names, so three blocks sharing a name give one
  // message, not two.
  for (auto same = names.begin(); (same = std::adjacent_find(same, names.end())) != names.end();
       same = std::upper_bound(same, names.end(), *same))
    faults.push_back("block '" + std::string(*same) + "': another block has the same name");
  return faults;
}
