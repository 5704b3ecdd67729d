// Reading the match into a snapshot.
#include "match/MatchSnapshot.h"

#include "dice/DiceController.h"
#include "match/GameSelection.h"
#include "match/GameVariables.h"
#include "turn/GameController.h"

namespace {

template <class T>
std::vector<T> Values(const List<T>& list) {
  return list ? *list : std::vector<T>{};
}

}  // namespace

MatchSnapshot MatchSnapshot::Take() {
  MatchSnapshot s;
  s.game = GameSelection::game();
  s.isComputer = GameSelection::isComputer();
  s.aiColor = Values(GameSelection::aiColor());
  s.teams = Values(GameVariables::teams());
  s.currentTeam = GameController::currentTeam();
  s.diceNo = DiceController::diceNo();
  s.maximumSixCounter = DiceController::maximumSixCounter();
  s.sixCounter = Values(GameVariables::sixCounter());
  // The records point into the match scene, so they are read only while it is loaded.
  if (GameVariables::Instance())
    for (const Player* p : *GameVariables::allPlayerObjects())
      s.pieces.push_back({p->GetPlayerGameObject()->name(), p->GetTeamName(),
                          p->GetPlayerBlock() ? p->GetPlayerBlockNumber() : 0});
  s.quickWinners = Values(GameController::quickWinners());
  s.winningTeam = GameController::winningTeam();
  return s;
}
