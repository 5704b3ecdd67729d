// The computer player's priority chain.
#include "dice/AIController.h"

#include <algorithm>
#include <cctype>

#include "dice/DiceController.h"
#include "match/Colours.h"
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
    List<Player*> found = rule();
    if (!found->empty()) return found->front();
  }
  return aiPlayers->empty() ? nullptr : aiPlayers->front();
}

bool AIController::IsEnemy(const Player* other, const std::string& teamCode) {
  if (!other) return false;
  const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(teamCode[0])));
  return other->GetTeamName().find(upper) == std::string::npos;
}

List<Player*> AIController::CheckForHomePlayer() {
  auto out = NewList<Player*>();
  for (Player* p : *aiPlayers)
    if (!p->GetPlayerBlock()) out->push_back(p);
  return out;
}

List<Player*> AIController::CheckForWinningPlayer() {
  auto out = NewList<Player*>();
  for (Player* p : *aiPlayers)
    if (p->GetPlayerBlock() &&
        p->GetPlayerBlockNumber() + DiceController::diceNo == GameController::TOTAL_MOVES)
      out->push_back(p);
  return out;
}

List<Player*> AIController::CheckForKillingEnemy() {
  auto out = NewList<Player*>();
  for (Player* p : *aiPlayers) {
    if (!p->GetPlayerBlock()) continue;
    GameObject* landing = GameVariables::FindBlockForStep(p->GetTeamCode(), p->GetPlayerBlockNumber() + diceNo);
    if (!landing || GameVariables::IsSafeBlockName(landing->name())) continue;
    for (Player* other : *GameVariables::allPlayerObjects)
      if (IsEnemy(other, p->GetTeamCode()) && other->GetPlayerBlock() &&
          other->GetPlayerBlock()->name() == landing->name()) {
        out->push_back(p);
        break;
      }
  }
  return out;
}

List<Player*> AIController::CheckForSafeBlock() {
  auto out = NewList<Player*>();
  for (Player* p : *aiPlayers) {
    if (!p->GetPlayerBlock()) continue;
    GameObject* landing = GameVariables::FindBlockForStep(p->GetTeamCode(), p->GetPlayerBlockNumber() + diceNo);
    if (landing && GameVariables::IsSafeBlockName(landing->name())) out->push_back(p);
  }
  return out;
}

List<Player*> AIController::CheckForUnsafePlayers() {
  auto preferred = NewList<Player*>();
  auto exposed = NewList<Player*>();
  for (Player* p : *aiPlayers)
    if (p->GetPlayerBlock() && !GameVariables::IsSafeBlockName(p->GetPlayerBlock()->name()))
      preferred->push_back(p);
  const std::vector<Player*> candidates = *preferred;
  for (Player* p : candidates) {
    const int n = p->GetPlayerBlockNumber();
    for (int s = n; s <= n + diceNo - 1; ++s) {
      const std::string entry = colours::StepEntry(p->GetTeamCode(), s);
      for (Player* other : *GameVariables::allPlayerObjects)
        if (IsEnemy(other, p->GetTeamCode()) && other->GetPlayerBlock() &&
            other->GetPlayerBlock()->name().find(entry) != std::string::npos) {
          exposed->push_back(p);
          auto it = std::find(preferred->begin(), preferred->end(), p);
          if (it != preferred->end()) preferred->erase(it);
        }
    }
  }
  return preferred->empty() ? exposed : preferred;
}
