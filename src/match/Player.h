// One playing piece during a match: its scene object, the block it stands on (none in its
// yard), its yard spot and its colour. The step a piece has reached is always read back
// from the label of its block.
#pragma once

#include <cstdint>
#include <string>

#include "match/BoardIndex.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Math.h"

class GameVariables;

class Player {
 public:
  explicit Player(platform::GameObject* playerGameObject);

  void SetPlayerBlock(platform::GameObject* playerPosition);
  platform::GameObject* GetPlayerGameObject() const { return playerGameObject; }
  platform::GameObject* GetPlayerBlock() const { return playerBlock; }
  // The tap area of the piece's scene object, as GetComponent gives it; remembered once
  // found.
  platform::TapArea* GetTapArea() const { return tap_.Of(playerGameObject); }
  // The piece's step on its own path, read from its block's label (0 when the label has
  // no entry of its colour). The piece must stand on a block.
  int GetPlayerBlockNumber() const;
  // The same, with `board` being what GameVariables::Board() gives at the time. Read again
  // only when the piece has moved to another block or the labels were read anew.
  int GetPlayerBlockNumber(const BoardIndex* board) const {
    if (board && playerBlock == cachedBlock_ && board->generation() == cachedLabels_)
      return cachedStep_;
    return ReadBlockNumber(board);
  }
  platform::Vec2 GetPlayerInitialPosition() const { return playerInitialPositions; }
  const std::string& GetTeamName() const { return teamName; }
  const std::string& GetTeamCode() const { return teamCode; }
  // The colour as a number: 0 Blue, 1 Yellow, 2 Green, 3 Red (BoardIndex::CodeIndex of the
  // team code).
  int GetColourIndex() const { return colourIndex_; }
  // Whether the two pieces have the same team name: every team name is one of the four
  // colours, each with its own index.
  bool SameColour(const Player& other) const { return colourIndex_ == other.colourIndex_; }

  platform::GameObject* playerGameObject;
  platform::Vec2 playerInitialPositions;
  const std::string teamName;
  const std::string teamCode;

 private:
  friend class GameVariables;
  const int colourIndex_;
  platform::GameObject* playerBlock = nullptr;
  // Where the registry's table of who stands where last found this record in
  // allPlayerObjects.
  int32_t registrySlot_ = -1;
  // GetPlayerBlockNumber when its remembered answer does not hold; kept out of line so
  // that the common case stays small.
  [[gnu::noinline]] int ReadBlockNumber(const BoardIndex* board) const;
  mutable platform::RememberedTapArea tap_;
  mutable const platform::GameObject* cachedBlock_ = nullptr;
  mutable uint64_t cachedLabels_ = 0;
  mutable int cachedStep_ = 0;
};

// The step number that a block label gives the colour with `teamCode`: the last entry that
// contains the code wins, 0 when none does.
int StepNumberInLabel(std::string_view label, std::string_view teamCode);
