// One playing piece during a match: its scene object, the block it stands on (none in its
// yard), its yard spot and its colour. The step a piece has reached is always read back
// from the label of its block, through the board table.
#pragma once

#include <string>

#include "match/BoardIndex.h"
#include "platform/GameObject.h"
#include "platform/Math.h"

class Player {
 public:
  explicit Player(platform::GameObject* playerGameObject);

  void SetPlayerBlock(platform::GameObject* playerPosition) { playerBlock = playerPosition; }
  platform::GameObject* GetPlayerGameObject() const { return playerGameObject; }
  platform::GameObject* GetPlayerBlock() const { return playerBlock; }
  // The piece's step on its own path, as its block's label gives it (0 when the label has
  // no entry of its colour). The piece must stand on a block.
  int GetPlayerBlockNumber() const { return BoardIndex::StepOn(playerBlock, teamCode); }
  platform::Vec2 GetPlayerInitialPosition() const { return playerInitialPositions; }
  const std::string& GetTeamName() const { return teamName; }
  const std::string& GetTeamCode() const { return teamCode; }
  // Each colour has a team code of its own.
  bool SameColour(const Player& other) const { return teamCode[0] == other.teamCode[0]; }

  platform::GameObject* const playerGameObject;
  const platform::Vec2 playerInitialPositions;
  const std::string teamName;
  const std::string teamCode;

 private:
  platform::GameObject* playerBlock = nullptr;
};
