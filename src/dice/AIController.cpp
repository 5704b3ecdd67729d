// The computer player's priority chain.
#include "dice/AIController.h"

#include "dice/DiceController.h"
#include "match/BoardIndex.h"
#include "match/GameVariables.h"
#include "turn/GameController.h"

using platform::GameObject;

void AIController::InitAllVariables() {
  aiPlayers() = NewList<Player*>();
  diceNo() = 0;
}

Player* AIController::InitAIPlayers(const List<Player*>& players) {
  aiPlayers() = players;
  diceNo() = DiceController::diceNo();
  return SelectPlayer();
}

Player* AIController::SelectPlayer() {
  for (auto rule :
       {CheckForHomePlayer, CheckForWinningPlayer, CheckForKillingEnemy, CheckForSafeBlock})
    for (Player* p : *aiPlayers())
      if (rule(p)) return p;
  if (Player* p = CheckForUnsafePlayers()) return p;
  return aiPlayers()->empty() ? nullptr : aiPlayers()->front();
}

GameObject* AIController::LandingBlock(const Player* p) {
  return BoardIndex::BlockFor(p->GetTeamCode(), p->GetPlayerBlockNumber() + diceNo());
}

bool AIController::EnemyOn(const GameObject* block, const Player* p) {
  for (Player* other : *GameVariables::allPlayerObjects())
    if (other->GetPlayerBlock() == block && !other->SameColour(*p)) return true;
  return false;
}

bool AIController::CheckForHomePlayer(const Player* p) { return !p->GetPlayerBlock(); }

bool AIController::CheckForWinningPlayer(const Player* p) {
  return p->GetPlayerBlock() &&
         p->GetPlayerBlockNumber() + DiceController::diceNo() == GameController::TOTAL_MOVES();
}

bool AIController::CheckForKillingEnemy(const Player* p) {
  if (!p->GetPlayerBlock()) return false;
  GameObject* landing = LandingBlock(p);
  return landing && !BoardIndex::IsSafe(landing) && EnemyOn(landing, p);
}

bool AIController::CheckForSafeBlock(const Player* p) {
  if (!p->GetPlayerBlock()) return false;
  GameObject* landing = LandingBlock(p);
  return landing && BoardIndex::IsSafe(landing);
}

Player* AIController::CheckForUnsafePlayers() {
  Player* firstUnsafe = nullptr;
  for (Player* p : *aiPlayers()) {
    if (!p->GetPlayerBlock() || BoardIndex::IsSafe(p->GetPlayerBlock())) continue;
    if (!firstUnsafe) firstUnsafe = p;
    const int n = p->GetPlayerBlockNumber();
    bool exposed = false;
    for (int s = n; s <= n + diceNo() - 1 && !exposed; ++s)
      if (GameObject* block = BoardIndex::BlockFor(p->GetTeamCode(), s))
        exposed = EnemyOn(block, p);
    if (!exposed) return p;
  }
  return firstUnsafe;
}
