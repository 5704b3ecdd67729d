// The computer player's levels: the priority chain, the random one and the look-ahead.
#include "dice/AIController.h"

#include <algorithm>
#include <vector>

#include "ai/MatchView.h"
#include "ai/Search.h"
#include "dice/DiceController.h"
#include "match/BoardIndex.h"
#include "match/GameSelection.h"
#include "match/GameVariables.h"
#include "match/MatchEvents.h"
#include "turn/GameController.h"

using platform::GameObject;

// Picks one of the movable pieces for a computer seat and returns it without moving it, or nullptr
// when there is none. InitAIPlayers announces the choice and hands over to Choose, which stores
// the pieces and the roll in class-wide state and branches on the level. SelectPlayer and the
// landing rules read that state, so Choose has to run first for each roll.
void AIController::InitAllVariables() {
  aiPlayers() = NewList<Player*>();
  diceNo() = 0;
  SeedLevelRandom();
}

void AIController::SeedLevelRandom() {
  // The seed depends only on the saved state and increment, so equal game states give the levels
  // equal random choices.
  const platform::Random::State game = platform::Engine::Current().random().Save();
  levelRandom().Seed(game.state ^ (game.inc * 0x9e3779b97f4a7c15ULL));
}

Player* AIController::InitAIPlayers(const List<Player*>& players) {
  MatchEvents::Raise<&MatchEvents::Choosing>(*players);
  return Choose(GameSelection::LevelOf(GameController::currentTeam()), players);
}

Player* AIController::Choose(AiLevel level, const List<Player*>& players) {
  aiPlayers() = players;
  diceNo() = DiceController::diceNo();
  switch (level) {
    case AiLevel::Easy:
      return EasyChoice(players);
    case AiLevel::Hard:
      return HardChoice(players);
    case AiLevel::Normal:
      break;
  }
  return SelectPlayer();
}

Player* AIController::EasyChoice(const List<Player*>& players) {
  const auto& movable = *players;
  if (movable.empty()) return nullptr;
  for (Player* p : movable)
    if (CheckForWinningPlayer(p)) return p;
  const auto& own = *GameVariables::PlayersOfColour(GameController::currentTeam());
  const bool onItsWay = std::any_of(own.begin(), own.end(), [](const Player* p) {
    return p->GetPlayerBlock() && !BoardIndex::IsFinish(p->GetPlayerBlock());
  });
  // While an own piece is between yard and finish, leaving the yard gets no preference and is just
  // one of the random candidates below.
  if (!onItsWay)
    for (Player* p : movable)
      if (CheckForHomePlayer(p)) return p;
  // Range leaves out its upper bound: three pieces give index 0, 1 or 2.
  return movable[static_cast<size_t>(levelRandom().Range(0, static_cast<int>(movable.size())))];
}

Player* AIController::HardChoice(const List<Player*>& players) {
  const auto& movable = *players;
  if (movable.empty()) return nullptr;
  const int colour = ai::ColourIndex(GameController::currentTeam());
  if (colour < 0) return SelectPlayer();
  const ai::Board board = ai::TakeBoard();
  const ai::Position position = ai::TakePosition(DiceController::maximumSixCounter());
  const int d = diceNo();
  // Moves are listed in the order of `movable`, because BestMove's result is used as an index into
  // it. A yard piece enters at step 1 whatever the roll; one on step 10 with a roll of 4 goes to
  // 14.
  std::vector<ai::Move> moves;
  for (const Player* p : movable)
    moves.push_back(
        {GameVariables::PieceIndex(*p), p->GetPlayerBlock() ? p->GetPlayerBlockNumber() + d : 1});
  return movable[ai::BestMove(position, board, colour, d, moves, ai::SearchSettings{})];
}

Player* AIController::SelectPlayer() {
  // Rules are the outer loop, so a rule's rank beats a piece's place in the list: a yard exit by
  // the third piece wins over a finish by the first.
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

// `block` must not be null: pieces in the yard have no block and would compare equal to it. Both
// callers check first.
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
    // On step 10 with a roll of 4 this looks at steps 10 to 13; the landing step 14 is left out.
    for (int s = n; s <= n + diceNo() - 1 && !exposed; ++s)
      if (GameObject* block = BoardIndex::BlockFor(p->GetTeamCode(), s))
        exposed = EnemyOn(block, p);
    if (!exposed) return p;
  }
  return firstUnsafe;
}
