// Match options and the computer-seat test.
#include "match/GameSelection.h"

#include <algorithm>

std::string GameSelection::game;
std::string GameSelection::quickPlayers;
std::string GameSelection::colorString = "Blue";
bool GameSelection::isComputer = false;
bool GameSelection::rotateBoard = false;
List<std::string> GameSelection::aiColor = NewList<std::string>({"Green", "Yellow", "Red"});

void GameSelection::InitAllVariables() {
  game.clear();
  quickPlayers.clear();
  colorString = "Blue";
  isComputer = false;
  rotateBoard = false;
  aiColor = NewList<std::string>({"Green", "Yellow", "Red"});
}

void GameSelection::SetAiColor(const std::vector<std::string>& color) {
  aiColor = NewListFrom(color);
}

bool GameSelection::IsComputerSeat(std::string_view colour) {
  return isComputer && aiColor &&
         std::any_of(aiColor->begin(), aiColor->end(),
                     [colour](const std::string& c) { return std::string_view(c) == colour; });
}
