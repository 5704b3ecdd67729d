// Piece records.
#include "match/Player.h"

#include "match/Colours.h"

namespace {

// Builds a piece's record from its scene object, taking the colour from the first of Blue, Green
// and Red found in the name, or Yellow when there is none.
std::string ColourOfName(const std::string& name) {
  if (name.find("Blue") != std::string::npos) return "Blue";
  if (name.find("Green") != std::string::npos) return "Green";
  if (name.find("Red") != std::string::npos) return "Red";
  return "Yellow";
}

}  // namespace

// teamCode is computed from teamName, so the members must stay declared in this order. The yard
// spot is the position at construction, so the record has to be made before the piece moves.
Player::Player(platform::GameObject* object)
    : playerGameObject(object),
      playerInitialPositions(object->localPosition().xy()),
      teamName(ColourOfName(object->name())),
      teamCode(colours::TeamCode(teamName)) {}
