// Match options, the computer-seat test and the options' game type (the screen's operations
// are in screens/GameSelectionScreen.cpp).
#include "match/GameSelection.h"

#include <algorithm>

#include "match/MatchSave.h"

void GameSelection::InitAllVariables() {
  SetGameType("");
  quickPlayers().clear();
  colorString() = "Blue";
  isComputer() = false;
  rotateBoard() = false;
  aiColor() = NewList<std::string>({"Green", "Yellow", "Red"});
}

void GameSelection::SetAiColor(const std::vector<std::string>& color) {
  aiColor() = NewListFrom(color);
}

bool GameSelection::IsComputerSeat(std::string_view colour) {
  return isComputer() && aiColor() &&
         std::any_of(aiColor()->begin(), aiColor()->end(),
                     [colour](const std::string& c) { return std::string_view(c) == colour; });
}

void GameSelection::SetGameType(std::string type) {
  State& s = platform::ClassWide<State>();
  s.type = GameType::Find(type);
  s.game = std::move(type);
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
  if (!type.aiColor.empty()) SetAiColor(type.aiColor);
}

void GameSelection::SelectGameType(const GameType& type) {
  InitAllVariables();
  ApplyGameType(type);
}
