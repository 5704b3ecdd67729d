// The computer player's priority chain.
#include "dice/AIController.h"

#include <algorithm>

#include "dice/DiceController.h"
#include "match/BoardIndex.h"
#include "match/GameVariables.h"
#include "turn/GameController.h"

using platform::GameObject;

List<Player*> AIController::aiPlayers = NewList<Player*>();
int AIController::diceNo = 0;

void AIController::InitAllVariables() {
  aiPlayers = NewList<Player*>();
  diceNo = 0;
}

Player* AIController::InitAIPlayers(const List<Player*>& players) {
  aiPlayers = players;
  diceNo = DiceController::diceNo;
  return SelectPlayer();
}

Player* AIController::SelectPlayer() {
  for (auto rule : {CheckForHomePlayer, CheckForWinningPlayer, CheckForKillingEnemy,
                    CheckForSafeBlock, CheckForUnsafePlayers}) {
    const std::vector<Player*> found = rule();
    if (!found.empty()) return found.front();
  }
  return aiPlayers->empty() ? nullptr : aiPlayers->front();
}

GameObject* AIController::LandingBlock(const Player* p) {
  return BoardIndex::BlockFor(p->GetTeamCode(), p->GetPlayerBlockNumber() + diceNo);
}

bool AIController::EnemyOn(const GameObject* block, const Player* p) {
  for (Player* other : *GameVariables::allPlayerObjects)
    if (other->GetPlayerBlock() == block && !other->SameColour(*p)) return true;
  return false;
}

std::vector<Player*> AIController::CheckForHomePlayer() {
  std::vector<Player*> out;
  for (Player* p : *aiPlayers)
    if (!p->GetPlayerBlock()) out.push_back(p);
  return out;
}

std::vector<Player*> AIController::CheckForWinningPlayer() {
  std::vector<Player*> out;
  for (Player* p : *aiPlayers)
    if (p->GetPlayerBlock() &&
        p->GetPlayerBlockNumber() + DiceController::diceNo == GameController::TOTAL_MOVES)
      out.push_back(p);
  return out;
}

std::vector<Player*> AIController::CheckForKillingEnemy() {
  std::vector<Player*> out;
  for (Player* p : *aiPlayers) {
    if (!p->GetPlayerBlock()) continue;
    GameObject* landing = LandingBlock(p);
    if (landing && !BoardIndex::IsSafe(landing) && EnemyOn(landing, p)) out.push_back(p);
  }
  return out;
}

std::vector<Player*> AIController::CheckForSafeBlock() {
  std::vector<Player*> out;
  for (Player* p : *aiPlayers) {
    if (!p->GetPlayerBlock()) continue;
    GameObject* landing = LandingBlock(p);
    if (landing && BoardIndex::IsSafe(landing)) out.push_back(p);
  }
  return out;
}

std::vector<Player*> AIController::CheckForUnsafePlayers() {
  auto candidate = [](const Player* p) {
    return p->GetPlayerBlock() && !BoardIndex::IsSafe(p->GetPlayerBlock());
  };
  std::vector<Player*> preferred;
  std::vector<Player*> exposed;
  for (Player* p : *aiPlayers)
    if (candidate(p)) preferred.push_back(p);
  for (Player* p : *aiPlayers) {
    if (!candidate(p)) continue;
    const int n = p->GetPlayerBlockNumber();
    for (int s = n; s <= n + diceNo - 1; ++s) {
      GameObject* block = BoardIndex::BlockFor(p->GetTeamCode(), s);
      if (!block) continue;
      // Every enemy piece there exposes the candidate once more.
      for (Player* other : *GameVariables::allPlayerObjects) {
        if (other->GetPlayerBlock() != block || other->SameColour(*p)) continue;
        exposed.push_back(p);
        auto it = std::find(preferred.begin(), preferred.end(), p);
        if (it != preferred.end()) preferred.erase(it);
      }
    }
  }
  return preferred.empty() ? exposed : preferred;
}
