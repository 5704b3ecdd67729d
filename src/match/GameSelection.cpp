// Match options, the computer-seat test and the options' game type (the screen's operations
// are in screens/GameSelectionScreen.cpp).
#include "match/GameSelection.h"

#include <algorithm>

#include "match/Colours.h"
#include "match/MatchSave.h"
#include "platform/Preferences.h"

// Keeps the match options in one class-wide record and applies a game type to them. SelectGameType
// resets the options and then calls ApplyGameType, which drops a pending saved match and writes
// the type's own values. Levels are stored by a colour's position in kDefaultOrder, and which
// colours get the preferred level depends on the computer flag and the colour list.
void GameSelection::InitAllVariables() {
  SetGameType("");
  quickPlayers().clear();
  colorString() = "Blue";
  isComputer() = false;
  rotateBoard() = false;
  aiColor() = NewList<std::string>({"Green", "Yellow", "Red"});
  aiLevels().fill(AiLevel::Normal);
}

void GameSelection::SetAiColor(const std::vector<std::string>& color) {
  aiColor() = NewListFrom(color);
}

// With the computer flag off no colour counts, even one still in the list; the list handle is
// tested before it is read.
bool GameSelection::IsComputerSeat(std::string_view colour) {
  return isComputer() && aiColor() &&
         std::any_of(aiColor()->begin(), aiColor()->end(),
                     [colour](const std::string& c) { return std::string_view(c) == colour; });
}

void GameSelection::SetGameType(std::string type) {
  State& s = platform::ClassWide<State>();
  // Looked up before the next line moves the text away, so that game and its record always change
  // together.
  s.type = GameType::Find(type);
  s.game = std::move(type);
}

AiLevel GameSelection::LevelOf(std::string_view colour) {
  const auto& all = colours::kDefaultOrder;
  const auto it = std::find(all.begin(), all.end(), colour);
  return it == all.end() ? AiLevel::Normal : aiLevels()[static_cast<size_t>(it - all.begin())];
}

void GameSelection::SetLevelOf(std::string_view colour, AiLevel level) {
  const auto& all = colours::kDefaultOrder;
  const auto it = std::find(all.begin(), all.end(), colour);
  if (it != all.end()) aiLevels()[static_cast<size_t>(it - all.begin())] = level;
}

void GameSelection::SetAiLevel(AiLevel level) {
  for (std::string_view colour : colours::kDefaultOrder)
    SetLevelOf(colour, IsComputerSeat(colour) ? level : AiLevel::Normal);
}

AiLevel GameSelection::PreferredLevel() {
  const platform::Preferences& prefs = platform::Engine::Current().prefs();
  if (!prefs.Has(ai_level::kPreference)) return AiLevel::Normal;
  return ai_level::FromPreference(prefs.Get(ai_level::kPreference));
}

const GameType* GameSelection::Type() { return platform::ClassWide<State>().type; }

bool GameSelection::IsClassic() {
  const GameType* type = Type();
  return type && type->classic;
}

void GameSelection::ApplyGameType(const GameType& type) {
  // A match chosen in the menus takes the place of one being continued.
  MatchSave::pending().reset();
  SetGameType(type.game);
  isComputer() = type.isComputer;
  // "2Player" lists no colours, so after SelectGameType it plays with the reset list: Green,
  // Yellow and Red.
  if (!type.aiColor.empty()) SetAiColor(type.aiColor);
  // Must come last: SetAiLevel asks IsComputerSeat, which reads the flag and the list written
  // above.
  SetAiLevel(PreferredLevel());
}

void GameSelection::SelectGameType(const GameType& type) {
  InitAllVariables();
  ApplyGameType(type);
}
