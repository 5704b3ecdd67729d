// Piece records and reading step numbers from block labels.
#include "match/Player.h"

#include <charconv>

#include "match/BoardIndex.h"
#include "match/Colours.h"
#include "match/GameVariables.h"

namespace {

std::string ColourOfName(const std::string& name) {
  if (name.find("Blue") != std::string::npos) return "Blue";
  if (name.find("Green") != std::string::npos) return "Green";
  if (name.find("Red") != std::string::npos) return "Red";
  return "Yellow";
}

}  // namespace

Player::Player(platform::GameObject* object)
    : playerGameObject(object),
      playerInitialPositions(object->localPosition().xy()),
      teamName(ColourOfName(object->name())),
      teamCode(colours::TeamCode(teamName)),
      colourIndex_(BoardIndex::CodeIndex(teamCode)) {}

void Player::SetPlayerBlock(platform::GameObject* playerPosition) {
  platform::GameObject* from = playerBlock;
  playerBlock = playerPosition;
  GameVariables::PieceMoved(*this, from);
}

int Player::GetPlayerBlockNumber() const { return GetPlayerBlockNumber(GameVariables::Board()); }

int Player::ReadBlockNumber(const BoardIndex* board) const {
  const int step = GameVariables::StepOnBlock(board, playerBlock, *this);
  if (board) {
    cachedStep_ = step;
    cachedBlock_ = playerBlock;
    cachedLabels_ = board->generation();
  }
  return step;
}

int StepNumberInLabel(std::string_view label, std::string_view teamCode) {
  int value = 0;
  size_t start = 0;
  while (start <= label.size()) {
    size_t end = label.find('_', start);
    if (end == std::string_view::npos) end = label.size();
    const std::string_view part = label.substr(start, end - start);
    if (!teamCode.empty() && part.find(teamCode) != std::string_view::npos) {
      // The part without its first character, read as a decimal number (0 if it is not one).
      int n = 0;
      const std::string_view digits = part.substr(1);
      auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
      value = (ec == std::errc() && ptr == digits.data() + digits.size()) ? n : 0;
    }
    start = end + 1;
  }
  return value;
}
