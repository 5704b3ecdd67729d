// Automatic play of a person's turn.
#include "session/AutoPlayer.h"

#include <vector>

#include "dice/AIController.h"
#include "match/GameVariables.h"
#include "platform/Input.h"
#include "turn/GameController.h"

namespace app {

namespace {

platform::TapArea* TapOf(const platform::GameObject* object) {
  return object ? object->GetComponent<platform::TapArea>() : nullptr;
}

bool Awaits(const platform::TapArea* tap) {
  return tap && tap->enabled() && tap->gameObject().activeInHierarchy();
}

platform::TapArea* DiceTap(platform::Engine& engine) { return TapOf(engine.scenes().Find("Dice")); }

}  // namespace

bool AutoPlayer::DiceAwaited(platform::Engine& engine) { return Awaits(DiceTap(engine)); }

bool AutoPlayer::ChoiceAwaited() {
  // The turn controller offers a choice among two or more movable pieces by enabling their
  // taps together, and every way on from there (a tap, or no choice at all) disables the
  // taps of all pieces: the first movable piece tells.
  const std::vector<Player*>& eligible = *GameController::eligiblePlayersList();
  return eligible.size() >= 2 && Awaits(TapOf(eligible.front()->GetPlayerGameObject()));
}

bool AutoPlayer::Act(platform::Engine& engine) {
  if (auto* dice = DiceTap(engine); Awaits(dice)) return dice->Activate(engine.handlers());
  if (!ChoiceAwaited()) return false;
  Player* choice = AIController::InitAIPlayers(GameController::eligiblePlayersList());
  auto* tap = choice ? TapOf(choice->GetPlayerGameObject()) : nullptr;
  return tap && tap->Activate(engine.handlers());
}

}  // namespace app
