// The computer player: picks the piece to move from the movable ones at the colour's level.
// "Normal" is a fixed priority chain — out of the yard, finish, capture, land safe, leave an
// unsafe block (preferring one with no enemy just behind), else the first; "Easy" picks at
// random but never misses a finish; "Hard" looks ahead over the dice (ai/Search.h).
#pragma once

#include "match/AiLevel.h"
#include "match/Lists.h"
#include "match/Player.h"
#include "platform/Engine.h"
#include "platform/Random.h"

class AIController {
 public:
  static List<Player*>& aiPlayers() { return platform::ClassWide<State>().aiPlayers; }
  static int& diceNo() { return platform::ClassWide<State>().diceNo; }

  // The levels' own random source, seeded from the game's at the match start without
  // drawing from it: no level changes what the dice rolls.
  static platform::Random& levelRandom() { return platform::ClassWide<State>().levelRandom; }

  static void InitAllVariables();
  // Seeds the levels' random source from the game's as it stands now.
  static void SeedLevelRandom();
  static Player* InitAIPlayers(const List<Player*>& players);
  // The choice among the movable `players` of the current colour at `level`, for the roll
  // DiceController::diceNo.
  static Player* Choose(AiLevel level, const List<Player*>& players);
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
  // A random movable piece, but a finish first, and a piece out of the yard on a six when
  // none is on its way.
  static Player* EasyChoice(const List<Player*>& players);
  // The move the look-ahead finds best.
  static Player* HardChoice(const List<Player*>& players);
  // Whether a piece of another colour than `p` stands on `block`.
  static bool EnemyOn(const platform::GameObject* block, const Player* p);

  // The class-wide state above, one record per match world.
  struct State {
    List<Player*> aiPlayers = NewList<Player*>();
    int diceNo = 0;
    platform::Random levelRandom{};
  };
};
