// The walk-back capture and the animation-driven capture.
#include "motion/PlayerKillController.h"

#include <algorithm>
#include <cctype>

#include "dice/AddDelay.h"
#include "dice/DiceController.h"
#include "dice/GameSpeed.h"
#include "match/BoardIndex.h"
#include "match/GameSelection.h"
#include "match/GameVariables.h"
#include "match/MatchEvents.h"
#include "platform/Engine.h"
#include "platform/Graphics.h"
#include "turn/GameController.h"

using platform::GameObject;

namespace {

// Sends a captured piece back to its yard and gives the capturing colour another roll, working on
// class-wide state that outlives each call. CheckForEnemies records the attacker, the landing
// block and the captured piece, then starts a chain of short tweens in which each completion
// starts the next until the yard is reached. StartEnemyDieAnimation relies on the attacker, step
// and captured piece already recorded, and slides the attacker's parent instead. Either tween path
// finishes by settling both pieces' blocks, resetting the dice and only then awaiting the roll.
void Trigger(platform::Animator* a, std::string_view trigger) {
  if (a && !a->gameObject().destroyed()) a->SetTrigger(trigger);
}

// The captured piece runs back at the chosen game speed, like every walking piece.
void TweenLocal(GameObject* object, platform::Vec2 to, double seconds, void (*done)()) {
  // A higher speed shortens the tween: at speed 2 a step of 0.03 s takes 0.015 s.
  seconds /= GameSpeed::Current();
  // The completion is a plain function pointer that carries no piece, so the class-wide fields
  // must stay as they are until the tween ends.
  platform::Engine::Current().tweens().Start(
      *object, platform::TweenParams{.key = {},
                                     .from = object->localPosition().xy(),
                                     .to = to,
                                     .duration = seconds,
                                     .ease = platform::Ease::SineInOut,
                                     .space = platform::TweenSpace::Local,
                                     .onUpdate = {},
                                     .onComplete = done,
                                     .keepAlive = {}});
}

}  // namespace

void PlayerKillController::InitAllVariables() {
  currentPlayerObj() = nullptr;
  finalPosition() = 0;
  killedPlayer() = nullptr;
  animator() = nullptr;
  killPlayerAnimator() = nullptr;
  puffEffect() = nullptr;
  finalBlock() = nullptr;
}

// True means a capture has begun and the walk back will carry the turn on, so the caller must not
// switch players or lay out the block itself. The attacker and step are recorded even when the
// answer is false.
bool PlayerKillController::CheckForEnemies(Player* currentPlayerObject, int finalPos) {
  currentPlayerObj() = currentPlayerObject;
  finalPosition() = finalPos;
  GameObject* block = BoardIndex::BlockFor(currentPlayerObject->GetTeamCode(), finalPos);
  if (!block) return false;
  finalBlock() = block;
  if (BoardIndex::IsSafe(block)) return false;
  // Steps are numbered per colour, so pieces are matched by block and not by step number. The
  // first enemy found in registry order is the one captured.
  for (Player* p : *GameVariables::allPlayerObjects()) {
    if (p->SameColour(*currentPlayerObject) || p->GetPlayerBlock() != block) continue;
    killedPlayer() = p;
    // Raised before the first step back, while the captured piece still has the landing block as
    // its own.
    MatchEvents::Raise<&MatchEvents::Captured>(*currentPlayerObject, *p);
    KillEnemy1();
    return true;
  }
  return false;
}

// Makes one step of the walk back, and its tween's completion calls it again. From step 3 the
// piece goes to 2, then 1; there n - 1 is 0, so the last tween heads for the yard. Setting the new
// block before the tween is what lets the next call read the lower number.
void PlayerKillController::KillEnemy1() {
  Player* const killed = killedPlayer();
  if (!killed) return;
  GameObject* piece = killed->GetPlayerGameObject();
  const int n = killed->GetPlayerBlockNumber();
  GameObject* back = n - 1 <= 0 ? nullptr : BoardIndex::BlockFor(killed->GetTeamCode(), n - 1);
  if (!back) {
    // In the yard's reach, or on a board without this step (which cannot walk the piece
    // back): home from here.
    killed->SetPlayerBlock(nullptr);
    // This completion ends the chain instead of calling back for another step.
    TweenLocal(piece, killed->GetPlayerInitialPosition(), 0.1, killingCompleted);
    return;
  }
  killed->SetPlayerBlock(back);
  TweenLocal(piece, back->localPosition().xy(), 0.03, setKilledPlayer);
}

void PlayerKillController::setKilledPlayer() { KillEnemy1(); }

void PlayerKillController::ExtraRoll() { GameController::AwaitRoll(); }

void PlayerKillController::killingCompleted() {
  if (currentPlayerObj()) currentPlayerObj()->SetPlayerBlock(finalBlock());
  if (killedPlayer()) killedPlayer()->SetPlayerBlock(nullptr);
  DiceController::ResetDice();
  ExtraRoll();
}

// The event goes out even when no capture is recorded; the rest needs both pieces. The closing
// steps of the capture hang on the tween, which starts only if the block and the attacker's parent
// exist.
void PlayerKillController::StartEnemyDieAnimation() {
  MatchEvents::Raise<&MatchEvents::CapturedPieceFalls>();
  if (!killedPlayer() || !currentPlayerObj()) return;
  killPlayerAnimator() = killedPlayer()->GetPlayerGameObject()->GetComponent<platform::Animator>();
  Trigger(killPlayerAnimator(), "Die");
  GameObject* block = BoardIndex::BlockFor(currentPlayerObj()->GetTeamCode(), finalPosition());
  GameObject* attacker = currentPlayerObj()->GetPlayerGameObject();
  if (block && attacker->parent())
    TweenMove(attacker->parent(), attacker->position().xy(), block->position().xy(), 0.5f, block);
  AddPuffEffect();
}

void PlayerKillController::TweenMove(GameObject* gameObj, platform::Vec2 start, platform::Vec2 end,
                                     float time, GameObject* landingBlock) {
  const auto& blocks = *GameVariables::allBlocks();
  const auto* image = blocks.empty() ? nullptr : blocks.front()->GetComponent<platform::Image>();
  const float w = image ? image->WorldSize().x : 0.0f;
  // The target lies a quarter of a block's width below the block's position: width 2 and y 5 give
  // 4.5. Without an image on the first block the width is 0 and nothing is lowered.
  const platform::Vec2 lowered{end.x, end.y - 0.25f * w};
  platform::TweenParams params;
  params.key = "MoveCircle";
  params.from = start;
  params.to = lowered;
  params.duration = time / GameSpeed::Current();
  params.ease = platform::Ease::Linear;
  params.space = platform::TweenSpace::World;
  // The object, target and block are fixed now, but the attacker, captured piece and animator are
  // read from the class-wide fields when the tween ends.
  params.onComplete = [gameObj, lowered, landingBlock] {
    if (GameObject* first = gameObj->child(0)) first->SetPosition({lowered.x, lowered.y, 0});
    gameObj->SetPosition({lowered.x, lowered.y, 0});
    if (currentPlayerObj()) currentPlayerObj()->SetPlayerBlock(landingBlock);
    if (killedPlayer()) killedPlayer()->SetPlayerBlock(nullptr);
    Trigger(animator(), "Idle");
    DiceController::ResetDice();
    ExtraRoll();
  };
  platform::Engine::Current().tweens().Start(*gameObj, std::move(params));
}

void PlayerKillController::AddPuffEffect() {
  if (!killedPlayer()) return;
  std::string name = "Puff_effect_";
  // The name ends in the team name in lower case, so "Red" would give "Puff_effect_red". The cast
  // is needed because tolower is undefined for negative char values.
  for (char c : killedPlayer()->GetTeamName())
    name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  GameObject* puff = platform::Engine::Current().scenes().Instantiate(name);
  if (!puff) return;
  puffEffect() = puff;
  const auto at = killedPlayer()->GetPlayerGameObject()->position();
  puff->SetPosition({at.x, at.y, 0});
}

void PlayerKillController::AfterKill() {
  if (!killedPlayer()) return;
  GameObject* piece = killedPlayer()->GetPlayerGameObject();
  piece->SetActive(true);
  const auto spot = killedPlayer()->GetPlayerInitialPosition();
  // The parent is moved rather than the piece, so the piece keeps its offset within it.
  if (piece->parent()) piece->parent()->SetPosition({spot.x, spot.y, 0});
  Trigger(killPlayerAnimator(), "Idle");
}
