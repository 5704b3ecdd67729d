// Match options, the computer-seat test and the table of game types (the screen's
// operations are in GameSelectionScreen.cpp).
#include "match/GameSelection.h"

#include <algorithm>

#include "match/MatchSave.h"

// The match options live in static fields, and a fixed table describes what each game type writes
// to them. FindGameType picks a row and ApplyGameType copies it over the current options, while
// SelectGameType resets them first.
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
  // The default colours stay in aiColor when the computer does not play, so the flag has to be
  // tested too.
  return isComputer && aiColor &&
         std::any_of(aiColor->begin(), aiColor->end(),
                     [colour](const std::string& c) { return std::string_view(c) == colour; });
}

const std::vector<GameSelection::GameType>& GameSelection::GameTypes() {
  static const std::vector<GameType> types = {
      {"2Player", true, {}},
      {"Quick2", false, {}},
      {"Quick3", false, {}},
      {"Quick4", false, {}},
      {"QuickAI2p", true, {"Green"}},
      {"QuickAI3p", true, {"Green", "Red"}},
      {"QuickAI", true, {"Yellow", "Green", "Red"}},
  };
  return types;
}

// The result points into the static table and stays valid. The screen's buttons dereference it
// unchecked, so the names they pass must remain in the table.
const GameSelection::GameType* GameSelection::FindGameType(std::string_view name) {
  for (const GameType& t : GameTypes())
    if (t.game == name) return &t;
  return nullptr;
}

void GameSelection::ApplyGameType(const GameType& type) {
  // A match chosen in the menus takes the place of one being continued.
  MatchSave::pending.reset();
  game = type.game;
  isComputer = type.isComputer;
  // "2Player" lists no colours, so applying it after "QuickAI2p" leaves only Green as a computer
  // colour.
  if (!type.aiColor.empty()) SetAiColor(type.aiColor);
}

void GameSelection::SelectGameType(const GameType& type) {
  // The reset comes first, as it would otherwise wipe the type's options; "2Player" chosen this
  // way gets Green, Yellow and Red.
  InitAllVariables();
  ApplyGameType(type);
}
