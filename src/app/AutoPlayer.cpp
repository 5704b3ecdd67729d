// Automatic play of a person's turn.
#include "app/AutoPlayer.h"

#include <string_view>

#include "dice/AIController.h"
#include "match/GameVariables.h"
#include "platform/Input.h"
#include "turn/GameController.h"

namespace app {

namespace {

platform::TapArea* DiceTap(platform::Engine& engine) {
  // The dice of the current scene, looked up again only when that scene has changed.
  thread_local platform::ObjectRef cached;
  platform::GameObject* dice = engine.scenes().Resolve(cached);
  if (!dice || std::string_view(dice->name()) != "Dice") {
    dice = engine.scenes().Find("Dice");
    cached = dice ? dice->ref() : platform::ObjectRef{};
  }
  return dice ? dice->GetComponent<platform::TapArea>() : nullptr;
}

platform::TapArea* PieceTap(Player* p) {
  return p ? p->GetPlayerGameObject()->GetComponent<platform::TapArea>() : nullptr;
}

}  // namespace

bool AutoPlayer::DiceAwaited(platform::Engine& engine) {
  auto* tap = DiceTap(engine);
  return tap && tap->enabled() && tap->gameObject().activeInHierarchy();
}

bool AutoPlayer::ChoiceAwaited() {
  // Only the movable pieces of the latest roll can have their tap handlers enabled.
  if (!GameVariables::allPlayerObjects || GameController::eligiblePlayersList->size() < 2)
    return false;
  for (Player* p : *GameController::eligiblePlayersList) {
    auto* tap = PieceTap(p);
    if (tap && tap->enabled() && tap->gameObject().activeInHierarchy()) return true;
  }
  return false;
}

bool AutoPlayer::Act(platform::Engine& engine) {
  if (DiceAwaited(engine)) return DiceTap(engine)->Activate(engine.handlers());
  if (!ChoiceAwaited() || GameController::eligiblePlayersList->size() < 2) return false;
  Player* choice = AIController::InitAIPlayers(GameController::eligiblePlayersList);
  auto* tap = PieceTap(choice);
  return tap && tap->Activate(engine.handlers());
}

}  // namespace app
