// The computer player: picks the piece to move from the movable ones by a fixed priority
// chain — out of the yard, finish, capture, land safe, leave an unsafe block (preferring
// one with no enemy just behind), else the first.
#pragma once

#include <vector>

#include "match/Lists.h"
#include "match/Player.h"

class AIController {
 public:
  static List<Player*> aiPlayers;
  static int diceNo;

  static void InitAllVariables();
  static Player* InitAIPlayers(const List<Player*>& players);
  static Player* SelectPlayer();
  // The candidates of each rule, in the order of aiPlayers.
  static std::vector<Player*> CheckForHomePlayer();
  static std::vector<Player*> CheckForWinningPlayer();
  static std::vector<Player*> CheckForKillingEnemy();
  static std::vector<Player*> CheckForSafeBlock();
  static std::vector<Player*> CheckForUnsafePlayers();

 private:
  // The block that the roll takes a piece on a block to, or nullptr.
  static platform::GameObject* LandingBlock(const Player* p);
  // Whether a piece of another colour than `p` stands on `block`.
  static bool EnemyOn(const platform::GameObject* block, const Player* p);
};
