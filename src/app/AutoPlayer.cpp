// Automatic play of a person's turn.
#include "app/AutoPlayer.h"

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
  // Only the movable pieces of the latest roll can have their tap handlers enabled, and a
  // choice is awaited only among two or more of them.
  const std::vector<Player*>& eligible = *GameController::eligiblePlayersList;
  if (eligible.size() < 2) return false;
  for (const Player* p : eligible)
    if (Awaits(TapOf(p->GetPlayerGameObject()))) return true;
  return false;
}

bool AutoPlayer::Act(platform::Engine& engine) {
  if (auto* dice = DiceTap(engine); Awaits(dice)) return dice->Activate(engine.handlers());
  if (!ChoiceAwaited()) return false;
  Player* choice = AIController::InitAIPlayers(GameController::eligiblePlayersList);
  auto* tap = choice ? TapOf(choice->GetPlayerGameObject()) : nullptr;
  return tap && tap->Activate(engine.handlers());
}

}  // namespace app
