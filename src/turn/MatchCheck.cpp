// Checking the pieces, the turn order and the standings against each other.
#include "turn/MatchCheck.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "match/BoardIndex.h"
#include "match/GameVariables.h"
#include "turn/GameController.h"

namespace {

// Finds the first contradiction in a match's state and returns it as text, where an empty string
// means none was found. MatchStarted copies the turn order as the reference that Check later holds
// the standings against, so it has to run once the colours are seated and before a Check. Check
// goes through the pieces first, then hands the live lists to StandingsFault, which reads nothing
// but its argument and so serves a saved match as well. The debug entry points turn a fault into
// an abort unless NDEBUG is defined.
bool Has(const std::vector<std::string>& list, const std::string& colour) {
  return std::find(list.begin(), list.end(), colour) != list.end();
}

}  // namespace

void MatchCheck::MatchStarted() { seated() = *GameVariables::teams(); }

std::string MatchCheck::Check() {
  for (const Player* p : *GameVariables::allPlayerObjects()) {
    const std::string& name = p->GetPlayerGameObject()->name();
    // A piece without a block is in the yard; it is skipped before its step is looked at, as the
    // range below starts at 1.
    if (!p->GetPlayerBlock()) continue;
    const int step = p->GetPlayerBlockNumber();
    if (step < 1 || step > GameController::TOTAL_MOVES())
      return name + " is on step " + std::to_string(step);
    // Compares the block objects themselves, so the piece must stand on the very block its
    // colour's path has at that step.
    if (BoardIndex::BlockFor(p->GetTeamCode(), step) != p->GetPlayerBlock())
      return name + " is not on the block of its step " + std::to_string(step);
  }
  return StandingsFault({.seated = seated(),
                         .teams = *GameVariables::teams(),
                         .finishers = *GameController::quickWinners(),
                         .winner = GameController::winningTeam(),
                         .currentTeam = GameController::currentTeam()});
}

std::string MatchCheck::StandingsFault(const Standings& s) {
  const auto& finishers = s.finishers;
  for (size_t i = 0; i < finishers.size(); ++i) {
    const auto before = finishers.begin() + static_cast<std::ptrdiff_t>(i);
    // Searches only the entries before i. With Red, Blue, Red the search at i = 2 stops at index
    // 0, which is not `before`, so Red finished twice.
    if (std::find(finishers.begin(), before, finishers[i]) != before)
      return finishers[i] + " finished twice";
    if (!Has(s.seated, finishers[i])) return finishers[i] + " finished but was not in play";
  }
  for (const auto& t : s.teams)
    if (!Has(s.seated, t)) return t + " is in turn but was not in play";
  for (const auto& c : s.seated) {
    const bool inTurn = Has(s.teams, c), finished = Has(finishers, c);
    if (!inTurn && !finished) return c + " left the turn order without finishing";
    // The winner is exempt because it may be a finisher and still be in the turn order.
    if (inTurn && finished && c != s.winner) return c + " finished but still takes turns";
  }
  // Once there is a winner, the colour to play is no longer checked.
  if (s.winner.empty() && !Has(s.teams, s.currentTeam))
    return "the colour to play, " + s.currentTeam + ", is not in the turn order";
  return {};
}

std::string MatchCheck::SharedBlockFault(const std::vector<Standing>& pieces) {
  for (size_t i = 0; i < pieces.size(); ++i)
    for (size_t j = i + 1; j < pieces.size(); ++j) {
      const Standing &a = pieces[i], &b = pieces[j];
      // Testing a.block for null is enough: b.block equals it by the next condition, and two yard
      // pieces never count as sharing.
      if (a.block && a.block == b.block && a.colour != b.colour && !BoardIndex::IsSafe(a.block))
        return a.colour + " and " + b.colour + " share the unsafe block " + a.block->name();
    }
  return {};
}

std::string MatchCheck::CheckMove(int from, int to) {
  const std::string move = "from " + std::to_string(from) + " to " + std::to_string(to);
  // The order decides the message: with from and to both on the last step, the finished piece is
  // reported, not the move that goes nowhere.
  if (to > GameController::TOTAL_MOVES()) return "a move past the finish, " + move;
  if (from == GameController::TOTAL_MOVES()) return "a finished piece moved, " + move;
  if (to <= from) return "a move that goes nowhere, " + move;
  return {};
}

namespace {

// With NDEBUG defined nothing calls this, hence maybe_unused.
[[maybe_unused]] void StopOnFault(const std::string& fault) {
  if (fault.empty()) return;
  std::fprintf(stderr, "match check failed: %s\n", fault.c_str());
  std::abort();
}

}  // namespace

#ifdef NDEBUG
void MatchCheck::DebugCheck() {}
void MatchCheck::DebugCheckMove(int, int) {}
#else
void MatchCheck::DebugCheck() { StopOnFault(Check()); }
void MatchCheck::DebugCheckMove(int from, int to) { StopOnFault(CheckMove(from, to)); }
#endif
