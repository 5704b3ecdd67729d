// The computer player's priority chain.
#include "dice/AIController.h"

#include <algorithm>

#include "dice/DiceController.h"
#include "match/BoardIndex.h"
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

bool AIController::IsEnemy(const Player* other, const std::string& teamCode) {
  if (!other) return false;
  // Every piece's colour is one of the four names, each holding the capital of its own code
  // only, so comparing codes answers the same.
  if (other->GetTeamCode().size() == 1 && teamCode.size() == 1)
    return other->GetTeamCode()[0] != teamCode[0];
  const char upper = colours::UpperCode(teamCode);
  const std::string& name = other->GetTeamName();
  return std::find(name.begin(), name.end(), upper) == name.end();
}

template <class Pick>
void AIController::OfferHomePlayers(Pick&& pick) {
  for (Player* p : *aiPlayers)
    if (!p->GetPlayerBlock() && pick(p)) return;
}

template <class Pick>
void AIController::OfferWinningPlayers(Pick&& pick) {
  // The checks only read: the board tables stay the same throughout.
  const BoardIndex* board = GameVariables::Board();
  for (Player* p : *aiPlayers)
    if (p->GetPlayerBlock() &&
        p->GetPlayerBlockNumber(board) + DiceController::diceNo == GameController::TOTAL_MOVES &&
        pick(p))
      return;
}

template <class Pick>
void AIController::OfferKillingPlayers(Pick&& pick) {
  const BoardIndex* board = GameVariables::Board();
  for (Player* p : *aiPlayers) {
    if (!p->GetPlayerBlock()) continue;
    GameObject* landing =
        GameVariables::FindBlockForStep(board, *p, p->GetPlayerBlockNumber(board) + diceNo);
    if (!landing || GameVariables::IsSafeBlock(board, landing)) continue;
    for (Player* other : GameVariables::PiecesOnOrAll(board, landing))
      if (other && other->GetPlayerBlock() &&
          GameVariables::SameBlockName(board, other->GetPlayerBlock(), landing) &&
          IsEnemy(other, p->GetTeamCode())) {
        if (pick(p)) return;
        break;
      }
  }
}

template <class Pick>
void AIController::OfferSafeBlockPlayers(Pick&& pick) {
  const BoardIndex* board = GameVariables::Board();
  for (Player* p : *aiPlayers) {
    if (!p->GetPlayerBlock()) continue;
    GameObject* landing =
        GameVariables::FindBlockForStep(board, *p, p->GetPlayerBlockNumber(board) + diceNo);
    if (landing && GameVariables::IsSafeBlock(board, landing) && pick(p)) return;
  }
}

Player* AIController::SelectPlayer() {
  // The first piece that a rule picks, taking the rules in order.
  Player* chosen = nullptr;
  auto first = [&chosen](Player* p) {
    chosen = p;
    return true;
  };
  OfferHomePlayers(first);
  if (!chosen) OfferWinningPlayers(first);
  if (!chosen) OfferKillingPlayers(first);
  if (!chosen) OfferSafeBlockPlayers(first);
  if (chosen) return chosen;
  List<Player*> found = CheckForUnsafePlayers();
  if (!found->empty()) return found->front();
  return aiPlayers->empty() ? nullptr : aiPlayers->front();
}

namespace {

// A list of every piece a rule offers.
template <class Offer>
List<Player*> Collect(ListPool<Player*>& lists, Offer offer) {
  auto out = lists.Take();
  offer([&out](Player* p) {
    out->push_back(p);
    return false;
  });
  return out;
}

}  // namespace

List<Player*> AIController::CheckForHomePlayer() {
  thread_local ListPool<Player*> lists;
  return Collect(lists, [](auto&& pick) { OfferHomePlayers(pick); });
}

List<Player*> AIController::CheckForWinningPlayer() {
  thread_local ListPool<Player*> lists;
  return Collect(lists, [](auto&& pick) { OfferWinningPlayers(pick); });
}

List<Player*> AIController::CheckForKillingEnemy() {
  thread_local ListPool<Player*> lists;
  return Collect(lists, [](auto&& pick) { OfferKillingPlayers(pick); });
}

List<Player*> AIController::CheckForSafeBlock() {
  thread_local ListPool<Player*> lists;
  return Collect(lists, [](auto&& pick) { OfferSafeBlockPlayers(pick); });
}

List<Player*> AIController::CheckForUnsafePlayers() {
  thread_local ListPool<Player*> lists;
  auto preferred = lists.Take();
  auto exposed = lists.Take();
  const BoardIndex* board = GameVariables::Board();
  for (Player* p : *aiPlayers)
    if (p->GetPlayerBlock() && !GameVariables::IsSafeBlock(board, p->GetPlayerBlock()))
      preferred->push_back(p);
  thread_local std::vector<Player*> candidates;
  candidates.assign(preferred->begin(), preferred->end());
  for (Player* p : candidates) {
    const int n = p->GetPlayerBlockNumber(board);
    const int code = p->GetColourIndex();
    for (int s = n; s <= n + diceNo - 1; ++s) {
      GameObject* block = board && code >= 0 ? board->BlockFor(code, s) : nullptr;
      for (Player* other : GameVariables::PiecesOnOrAll(board, block)) {
        GameObject* at = other ? other->GetPlayerBlock() : nullptr;
        if (!at || (board && code >= 0 && at != block && board->Knows(at))) continue;
        if (GameVariables::BlockHasEntry(board, at, *p, s) && IsEnemy(other, p->GetTeamCode())) {
          exposed->push_back(p);
          auto it = std::find(preferred->begin(), preferred->end(), p);
          if (it != preferred->end()) preferred->erase(it);
        }
      }
    }
  }
  return preferred->empty() ? exposed : preferred;
}
