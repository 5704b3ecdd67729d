// Automatic play of a person's turn.
#include "app/AutoPlayer.h"

#include <string_view>
#include <vector>

#include "dice/AIController.h"
#include "match/GameVariables.h"
#include "platform/Input.h"
#include "turn/GameController.h"

namespace app {

namespace {

// The dice of the current scene, looked up again only when that scene has changed, and
// its tap area.
struct SeenDice {
  platform::ObjectRef dice;
  platform::RememberedTapArea tap;
};
thread_local SeenDice seen;

// Looks the dice up again and remembers it; kept out of line, so that the check every frame
// stays short.
[[gnu::noinline]] platform::TapArea* LookUpDiceTap(platform::Engine& engine) {
  platform::GameObject* dice = engine.scenes().Find("Dice");
  seen.dice = dice ? dice->ref() : platform::ObjectRef{};
  // A new dice may stand where a destroyed one stood.
  seen.tap.Forget();
  return seen.tap.Of(dice);
}

platform::TapArea* DiceTap(platform::Engine& engine) {
  // The remembered dice still lives under its name.
  platform::GameObject* dice = engine.scenes().Resolve(seen.dice);
  if (dice && std::string_view(dice->name()) == "Dice") return seen.tap.Of(dice);
  return LookUpDiceTap(engine);
}

bool Awaits(const platform::TapArea* tap) {
  return tap && tap->enabled() && tap->gameObject().activeInHierarchy();
}

inline bool AwaitsChoice() {
  // Only the movable pieces of the latest roll can have their tap handlers enabled.
  if (!GameVariables::allPlayerObjects) return false;
  const std::vector<Player*>& eligible = *GameController::eligiblePlayersList;
  if (eligible.size() < 2) return false;
  for (const Player* p : eligible)
    if (p && Awaits(p->GetTapArea())) return true;
  return false;
}

}  // namespace

bool AutoPlayer::DiceAwaited(platform::Engine& engine) { return Awaits(DiceTap(engine)); }

bool AutoPlayer::ChoiceAwaited() { return AwaitsChoice(); }

bool AutoPlayer::Act(platform::Engine& engine) {
  if (auto* dice = DiceTap(engine); Awaits(dice)) return dice->Activate(engine.handlers());
  // A choice is awaited only among two or more pieces.
  if (!AwaitsChoice()) return false;
  Player* choice = AIController::InitAIPlayers(GameController::eligiblePlayersList);
  auto* tap = choice ? choice->GetTapArea() : nullptr;
  return tap && tap->Activate(engine.handlers());
}

}  // namespace app
