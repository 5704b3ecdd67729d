// Capture: when a move ends on an unsafe block holding an enemy piece, the enemy runs back
// along its own path, one block at a time, into its yard, and the capturing colour rolls
// again. Also the animation-driven capture reached from authored animation events.
#pragma once

#include "match/Player.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Math.h"

class PlayerKillController {
 public:
  static Player*& currentPlayerObj() { return platform::ClassWide<State>().currentPlayerObj; }
  static int& finalPosition() { return platform::ClassWide<State>().finalPosition; }
  static Player*& killedPlayer() { return platform::ClassWide<State>().killedPlayer; }
  // Controller handles; empty ones belong to no piece and ignore triggers.
  static platform::Animator*& animator() { return platform::ClassWide<State>().animator; }
  static platform::Animator*& killPlayerAnimator() {
    return platform::ClassWide<State>().killPlayerAnimator;
  }
  static platform::GameObject*& puffEffect() { return platform::ClassWide<State>().puffEffect; }
  static platform::GameObject*& finalBlock() { return platform::ClassWide<State>().finalBlock; }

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

  // The class-wide state above, one record per match world.
  struct State {
    Player* currentPlayerObj = nullptr;
    int finalPosition = 0;
    Player* killedPlayer = nullptr;
    platform::Animator* animator = nullptr;
    platform::Animator* killPlayerAnimator = nullptr;
    platform::GameObject* puffEffect = nullptr;
    platform::GameObject* finalBlock = nullptr;
  };
};
