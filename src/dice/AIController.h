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
  // The rules' tests: each offers the pieces it picks, in list order, to `pick`, and stops
  // when `pick` returns true. The CheckFor lists hold every piece offered; the choice
  // needs only the first of each of the first four rules.
  template <class Pick>
  static void OfferHomePlayers(Pick&& pick);
  template <class Pick>
  static void OfferWinningPlayers(Pick&& pick);
  template <class Pick>
  static void OfferKillingPlayers(Pick&& pick);
  template <class Pick>
  static void OfferSafeBlockPlayers(Pick&& pick);
  // Pieces of other colours than the piece with `teamCode` (its capital not in their name).
  static bool IsEnemy(const Player* other, const std::string& teamCode);
};
