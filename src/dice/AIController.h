// The computer player: picks the piece to move from the movable ones by a fixed priority
// chain — out of the yard, finish, capture, land safe, leave an unsafe block (preferring
// one with no enemy just behind), else the first.
#pragma once

#include "match/Lists.h"
#include "match/Player.h"
#include "platform/Engine.h"

class AIController {
 public:
  static List<Player*>& aiPlayers() { return platform::ClassWide<State>().aiPlayers; }
  static int& diceNo() { return platform::ClassWide<State>().diceNo; }

  static void InitAllVariables();
  static Player* InitAIPlayers(const List<Player*>& players);
  // The first piece of aiPlayers that the first rule picking any picks.
  static Player* SelectPlayer();

  // The first four rules: whether the rule picks the movable piece `p`.
  // In its yard: the move brings it out.
  static bool CheckForHomePlayer(const Player* p);
  // The move ends on the finish step.
  static bool CheckForWinningPlayer(const Player* p);
  // The move lands on an unsafe block where a piece of another colour stands.
  static bool CheckForKillingEnemy(const Player* p);
  // The move lands on a safe block.
  static bool CheckForSafeBlock(const Player* p);
  // The last rule, among the pieces on unsafe blocks: the first with no piece of another
  // colour on its own block or the next diceNo - 1 blocks of its path (the blocks it leaves
  // behind), else the first of them; nullptr when no movable piece is on an unsafe block.
  static Player* CheckForUnsafePlayers();

 private:
  // The block that the roll takes a piece on a block to, or nullptr.
  static platform::GameObject* LandingBlock(const Player* p);
  // Whether a piece of another colour than `p` stands on `block`.
  static bool EnemyOn(const platform::GameObject* block, const Player* p);

  // The class-wide state above, one record per match world.
  struct State {
    List<Player*> aiPlayers = NewList<Player*>();
    int diceNo = 0;
  };
};
