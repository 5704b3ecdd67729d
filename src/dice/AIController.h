// The computer player: picks the piece to move from the movable ones by a fixed priority
// chain — out of the yard, finish, capture, land safe, leave an unsafe block (preferring
// one with no enemy just behind), else the first.
#pragma once

#include "match/Lists.h"
#include "match/Player.h"

class AIController {
 public:
  static List<Player*> aiPlayers;
  static int diceNo;

  static void InitAllVariables();
  static Player* InitAIPlayers(const List<Player*>& players);
  static Player* SelectPlayer();
  static List<Player*> CheckForHomePlayer();
  static List<Player*> CheckForWinningPlayer();
  static List<Player*> CheckForKillingEnemy();
  static List<Player*> CheckForSafeBlock();
  static List<Player*> CheckForUnsafePlayers();

 private:
  // Pieces of other colours than the piece with `teamCode` (its capital not in their name).
  static bool IsEnemy(const Player* other, const std::string& teamCode);
};
