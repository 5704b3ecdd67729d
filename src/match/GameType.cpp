// The seven game types.
#include "match/GameType.h"

namespace {

// Builds the table of game types and answers lookups with pointers and references into it.
// Searches go in table order and the first match wins. Find and Quick return nullptr when nothing
// fits, while SeatedAs falls back to the classic game.
std::vector<GameType> MakeTable() {
  using Seats = std::vector<std::vector<std::string>>;
  const Seats all = {{"Blue", "Red", "Green", "Yellow"}};
  const Seats three = {{"Blue", "Red", "Green"}};
  // The classic game keeps the default order; its result shows only the winner, and it
  // reports as a two-colour game.
  return {
      {"2Player", true, {}, {{"Blue", "Yellow", "Green", "Red"}}, 4, 2, true},
      {"Quick2", false, {}, {{"Blue", "Green"}, {"Yellow", "Red"}}, 2, 2, false},
      {"Quick3", false, {}, three, 3, 3, false},
      {"Quick4", false, {}, all, 4, 4, false},
      {"QuickAI2p", true, {"Green"}, {{"Blue", "Green"}}, 2, 2, false},
      {"QuickAI3p", true, {"Green", "Red"}, three, 3, 3, false, true},
      {"QuickAI", true, {"Yellow", "Green", "Red"}, all, 4, 4, false},
  };
}

}  // namespace

const std::vector<GameType>& GameType::All() {
  // Built on the first call and never changed afterwards, so pointers to its records, such as the
  // one GameSelection keeps, stay valid.
  static const std::vector<GameType> types = MakeTable();
  return types;
}

const GameType* GameType::Find(std::string_view game) {
  for (const GameType& t : All())
    if (t.game == game) return &t;
  return nullptr;
}

const GameType& GameType::Classic() {
  for (const GameType& t : All())
    if (t.classic) return t;
  return All().front();
}

// "Quick2" with isComputer true finds a record whose flag is false, so the classic game is
// returned.
const GameType& GameType::SeatedAs(std::string_view game, bool isComputer) {
  const GameType* type = Find(game);
  return type && type->isComputer == isComputer ? *type : Classic();
}

// Counts the colours of the first seating: Quick(true, 3) gives "QuickAI3p".
const GameType* GameType::Quick(bool isComputer, int colours) {
  for (const GameType& t : All())
    if (!t.classic && t.isComputer == isComputer &&
        t.seatings.front().size() == static_cast<size_t>(colours))
      return &t;
  return nullptr;
}
