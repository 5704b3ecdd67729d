// The landing mark: the focused offered piece's landing block, or a chosen piece's while it
// walks there.
#include "motion/LandingMark.h"

#include "dice/DiceController.h"
#include "match/BoardIndex.h"
#include "match/GameSelection.h"
#include "match/GameVariables.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "turn/GameController.h"

using platform::GameObject;

namespace {

// The offered piece whose object the focus is on, if it is one.
const Player* FocusedOffer() {
  platform::Engine& engine = platform::Engine::Current();
  const std::optional<uint64_t> serial = engine.input().highlighted();
  if (!serial) return nullptr;
  // The input knows only the focused object's serial, so the pieces are searched for it. Focus on
  // anything else, such as a button, ends in null.
  for (const Player* p : *GameVariables::allPlayerObjects()) {
    const GameObject* piece = p->GetPlayerGameObject();
    if (!piece || piece->serial() != *serial) continue;
    const auto* tap = piece->GetComponent<platform::TapArea>();
    // An enabled tap area is what marks a piece as offered; a focused piece without one gets no
    // mark.
    return tap && tap->enabled() ? p : nullptr;
  }
  return nullptr;
}

}  // namespace

void LandingMark::Awake() {
  MatchEvents::Listen<&MatchEvents::MoveStarted, &MatchEvents::PieceHome, &MatchEvents::TurnPassing,
                      &MatchEvents::Captured>(*this);
}

GameObject* LandingMark::LandingFor(const Player& piece) {
  // A piece in the yard enters on step 1 whatever the dice shows. On the board the dice is added:
  // step 10 with a 4 lands on 14.
  const int step =
      piece.GetPlayerBlock() ? piece.GetPlayerBlockNumber() + DiceController::diceNo() : 1;
  if (step > GameController::TOTAL_MOVES()) return nullptr;
  return BoardIndex::BlockFor(piece.GetTeamCode(), step);
}

void LandingMark::Follow() {
  // While a chosen piece walks, its landing block stays marked wherever the focus goes, until Land
  // clears walkingTo_.
  if (walkingTo_) return;
  const Player* focused = FocusedOffer();
  ShowAt(focused ? LandingFor(*focused) : nullptr);
}

void LandingMark::MoveStarted(const Player& piece, int, int to) {
  if (GameSelection::IsComputerSeat(piece.GetTeamName())) return;
  walkingTo_ = BoardIndex::BlockFor(piece.GetTeamCode(), to);
  ShowAt(walkingTo_);
}

void LandingMark::Land() {
  walkingTo_ = nullptr;
  ShowAt(nullptr);
}

void LandingMark::ShowAt(const GameObject* block) {
  if (!mark) return;
  // Placed before it is shown, so it does not appear at its previous block.
  if (block) mark->SetPosition(block->position());
  if (mark->activeSelf() != (block != nullptr)) mark->SetActive(block != nullptr);
}
