// Capture: when a move ends on an unsafe block holding an enemy piece, the enemy runs back
// along its own path, one block at a time, into its yard, and the capturing colour rolls
// again. Also the animation-driven capture reached from authored animation events.
#pragma once

#include "match/Player.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Math.h"

class PlayerKillController {
 public:
  static Player* currentPlayerObj;
  static int finalPosition;
  static Player* killedPlayer;
  // Controller handles; empty ones belong to no piece and ignore triggers.
  static platform::Animator* animator;
  static platform::Animator* killPlayerAnimator;
  static platform::GameObject* puffEffect;
  static platform::GameObject* finalBlock;

  static void InitAllVariables();
  static bool CheckForEnemies(Player* currentPlayerObject, int finalPos);
  static void StartEnemyDieAnimation();
  static void TweenMove(platform::GameObject* gameObj, platform::Vec2 start, platform::Vec2 end,
                        float time, platform::GameObject* finalBlock);
  static void AfterKill();

 private:
  static void KillEnemy1();
  static void setKilledPlayer();
  static void killingCompleted();
  static void AddPuffEffect();
  // The capturing colour's extra roll: "aiTurn" for a computer seat, the dice for a person.
  static void ExtraRoll();
};
