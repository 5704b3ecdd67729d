// Draws the pieces that share a block side by side, shrunk by the same factor and spread
// across the block's width in registry order; restores full size for the pieces a person
// may choose, and hides the move indicators once a piece is chosen. The last piece of a
// crowded block carries a badge saying how many stand there.
#pragma once

#include "match/Lists.h"
#include "match/Player.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"

class PlayerScaleController {
 public:
  static std::vector<Player*>& playersOnBlock() {
    return platform::ClassWide<State>().playersOnBlock;
  }
  static float& boxWidth() { return platform::ClassWide<State>().boxWidth; }
  static platform::GameObject*& block() { return platform::ClassWide<State>().block; }

  static void InitAllVariables();
  static void ManagePlayers(platform::GameObject* blockTemp);
  static void ScaleCharacters();
  static void EligibleCharactersScale(const List<Player*>& eligiblePlayersList);
  static void DestroyIndicators();

  // Shows `count` on the piece's count badge (the text its first child carries), drawn at
  // the size it would have on a piece of full size `shrink` times larger; 0 or 1 hides it.
  static void ShowCount(platform::GameObject* piece, size_t count, float shrink = 1);
  // Width of a block's layout rectangle, in the block's own units.
  static float LayoutWidth(const platform::GameObject* blockObject);

 private:
  // The class-wide state above, one record per match world.
  struct State {
    std::vector<Player*> playersOnBlock{};
    float boxWidth = 0;
    platform::GameObject* block = nullptr;
  };
};
