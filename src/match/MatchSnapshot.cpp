// Reading the match into a snapshot.
#include "match/MatchSnapshot.h"

#include "dice/DiceController.h"
#include "match/GameSelection.h"
#include "match/GameVariables.h"
#include "turn/GameController.h"

namespace {

// Returns a copy, so later changes to the shared list don't reach the snapshot; a null list reads
// as empty.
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

namespace {

// Folds in all eight bytes, lowest first, by xor then multiply. The shifts make the result
// independent of the machine's byte order.
void HashIn(uint64_t& h, uint64_t v) {
  for (int i = 0; i < 8; ++i) {
    h ^= (v >> (8 * i)) & 0xff;
    h *= 1099511628211ULL;
  }
}

// The length goes in first so that neighbouring texts can't run together: "ab", "c" hashes
// differently from "a", "bc". The unsigned cast keeps characters above 127 the same where char is
// signed.
void HashIn(uint64_t& h, const std::string& text) {
  HashIn(h, text.size());
  for (char c : text) HashIn(h, static_cast<unsigned char>(c));
}

}  // namespace

// The order of the fields is part of the result, so sides that compare hashes must agree on it.
// The options and piece names stay out: matches differing only in those hash alike.
std::string MatchSnapshot::PositionHash() const {
  uint64_t h = 1469598103934665603ULL;
  for (const std::string& team : teams) HashIn(h, team);
  HashIn(h, currentTeam);
  HashIn(h, static_cast<uint64_t>(diceNo));
  HashIn(h, static_cast<uint64_t>(maximumSixCounter));
  for (int c : sixCounter) HashIn(h, static_cast<uint64_t>(c));
  for (const Piece& p : pieces) {
    HashIn(h, p.team);
    HashIn(h, static_cast<uint64_t>(p.step));
  }
  for (const std::string& w : quickWinners) HashIn(h, w);
  HashIn(h, winningTeam);
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  // Highest four bits first, from shift 60 down to 0, so leading zeros are kept.
  for (int shift = 60; shift >= 0; shift -= 4) hex.push_back(kDigits[(h >> shift) & 0xf]);
  return hex;
}
