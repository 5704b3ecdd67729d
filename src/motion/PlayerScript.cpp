// Walking a piece block by block.
#include "motion/PlayerScript.h"

#include <memory>

#include "dice/DiceController.h"
#include "dice/GameSpeed.h"
#include "match/BoardIndex.h"
#include "match/GameVariables.h"
#include "match/MatchEvents.h"
#include "match/RemoteSeats.h"
#include "motion/PlayerKillController.h"
#include "motion/PlayerScaleController.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "turn/GameController.h"
#include "turn/MatchCheck.h"

using platform::GameObject;

// Walks a piece as a chain of tweens. InitMove fixes the start and final steps, MovePlayer
// advances one step and hands it to TweenMove, and the tween's completion calls MovePlayer again
// until the final step is reached. Arrival then passes control on once: to a capture, to the win
// check on a finish block, or to the turn switch.
void PlayerScript::StartAutomaticMove(Player* piece) {
  if (!piece) return;
  // The script lives as long as its tweens hold it.
  std::make_shared<PlayerScript>()->InitMove(piece);
}

void PlayerScript::onPlayerClicked(GameObject* playerClicked) {
  // Only a piece offered for this roll moves: a call with no choice pending (a binding or a
  // script calling out of turn, after the move or after the match) changes nothing.
  Player* chosen = nullptr;
  for (Player* p : *GameController::eligiblePlayersList())
    if (p->GetPlayerGameObject() == playerClicked) chosen = p;
  auto* tap = playerClicked ? playerClicked->GetComponent<platform::TapArea>() : nullptr;
  if (!chosen || !tap || !tap->enabled()) {
    platform::Engine::Current().log().Write("PlayerScript.onPlayerClicked ignored: " +
                                            (playerClicked ? playerClicked->name() : "no piece") +
                                            " has no move");
    return;
  }
  GameController::RemoveListeners();
  PlayerScaleController::DestroyIndicators();
  if (RemoteSeats::following()) {
    // The server moves it; the move comes back with its answer.
    MatchEvents::Raise<&MatchEvents::PieceAsked>(*chosen);
    return;
  }
  currentPlayerObj = chosen;
  InitMove(nullptr);
}

void PlayerScript::ChooseGiven(Player& piece) {
  GameController::RemoveListeners();
  PlayerScaleController::DestroyIndicators();
  StartAutomaticMove(&piece);
}

void PlayerScript::InitMove(Player* currentPlayerOb) {
  if (currentPlayerOb) currentPlayerObj = currentPlayerOb;
  if (!currentPlayerObj) return;
  RemoteSeats::SetWaiting(RemoteSeats::Wait::Nothing);
  checkScale = 0;
  stepSeconds = static_cast<float>(0.2f / GameSpeed::Current());
  previousBlock = currentPlayerObj->GetPlayerBlock();
  GameObject* piece = currentPlayerObj->GetPlayerGameObject();
  const platform::Vec2 base = GameVariables::GetOriginalPlayerScale();
  piece->SetLocalScale({base.x, base.y, 0});
  if (!currentPlayerObj->GetPlayerBlock()) {
    currentPosition = 0;
    finalPosition = 1;
    MatchEvents::Raise<&MatchEvents::MoveStarted>(*currentPlayerObj, 0, 1);
    MovePlayer(piece, false);
  } else {
    currentPosition = currentPlayerObj->GetPlayerBlockNumber();
    finalPosition = currentPosition + DiceController::diceNo();
    MatchCheck::DebugCheckMove(currentPosition, finalPosition);
    MatchEvents::Raise<&MatchEvents::MoveStarted>(*currentPlayerObj, currentPosition,
                                                  finalPosition);
    MovePlayer(piece, true);
  }
}

void PlayerScript::MovePlayer(GameObject* gb, bool jump) {
  const platform::Vec2 base = GameVariables::GetOriginalPlayerScale();
  gb->SetLocalScale({base.x, base.y, 0});
  if (currentPosition >= finalPosition) {
    SetBlock();
    MatchCheck::DebugCheck();
    GameObject* landing = currentPlayerObj->GetPlayerBlock();
    if (currentPosition == finalPosition && landing &&
        PlayerKillController::CheckForEnemies(currentPlayerObj, finalPosition))
      return;
    if (landing) PlayerScaleController::ManagePlayers(landing);
    if (landing && BoardIndex::IsFinish(landing)) {
      MatchEvents::Raise<&MatchEvents::PieceHome>(*currentPlayerObj);
      GameController::CheckWin(currentPlayerObj);
    } else {
      GameController::SwitchPlayer(false);
    }
    return;
  }
  ++checkScale;
  const platform::Vec2 start = gb->position().xy();
  ++currentPosition;
  if (checkScale == 1 && previousBlock) {
    // Copy: laying out a block never changes the list, but hold it steady regardless.
    List<GameObject*> blocks = GameController::eligiblePlayersBlocksList();
    for (GameObject* b : *blocks) PlayerScaleController::ManagePlayers(b);
  }
  // The block of the new step: the piece stands on it from now and walks to it.
  GameObject* next = BoardIndex::BlockFor(currentPlayerObj->GetTeamCode(), currentPosition);
  if (next) currentPlayerObj->SetPlayerBlock(next);
  if (checkScale == 1 && previousBlock) {
    PlayerScaleController::ManagePlayers(previousBlock);
    // Those layouts counted the moving piece on its starting block and shrank it with its
    // neighbours; it walks at full size.
    gb->SetLocalScale({base.x, base.y, 0});
  }
  // A walking piece carries no count; the landing block's layout gives it one again.
  PlayerScaleController::ShowCount(gb, 0);
  const platform::Vec2 end = next ? next->position().xy() : platform::Vec2{0, 0};
  TweenMove(gb, start, end, stepSeconds, jump);
}

// Keeps the block the piece already has when the board has none for this step.
void PlayerScript::SetBlock() {
  if (GameObject* b = BoardIndex::BlockFor(currentPlayerObj->GetTeamCode(), currentPosition))
    currentPlayerObj->SetPlayerBlock(b);
}

void PlayerScript::TweenMove(GameObject* gameObj, platform::Vec2 start, platform::Vec2 end,
                             float time, bool jump) {
  MatchEvents::Raise<&MatchEvents::Stepped>(jump);
  tweenEnd = end;
  // A move on an object of its own is kept alive by its tween; one on a piece's own script
  // lives with the piece.
  platform::Engine::Current().tweens().Start(
      *gameObj, platform::TweenParams{.key = "MovePlayer",
                                      .from = start,
                                      .to = end,
                                      .duration = time,
                                      .ease = platform::Ease::SineIn,
                                      .space = platform::TweenSpace::World,
                                      .onUpdate = {},
                                      .onComplete =
                                          [this, gameObj] {
                                            gameObj->SetPosition({tweenEnd.x, tweenEnd.y, 0});
                                            MovePlayer(gameObj, true);
                                          },
                                      .keepAlive = weak_from_this().lock()});
}

void PlayerScript::StartEnemyDieAnimation() { PlayerKillController::StartEnemyDieAnimation(); }

void PlayerScript::AfterKill() { PlayerKillController::AfterKill(); }
