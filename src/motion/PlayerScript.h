// One move of one piece: out of the yard by one step, or block by block along its path with
// a 0.2 s tween per block, keeping the stacking of the blocks it leaves and reaches, and at
// the end handing over to the capture, the win check or the turn switch.
#pragma once

#include <memory>
#include <string_view>

#include "match/Player.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Math.h"

class PlayerScript : public platform::Component, public std::enable_shared_from_this<PlayerScript> {
 public:
  PlayerScript() = default;
  std::string_view ClassName() const override { return "PlayerScript"; }

  // The tap handler of a selectable piece.
  void onPlayerClicked(platform::GameObject* playerClicked);
  void InitMove(Player* currentPlayerOb);
  void MovePlayer(platform::GameObject* gb, bool jump);
  void SetBlock();
  void TweenMove(platform::GameObject* gameObj, platform::Vec2 start, platform::Vec2 end,
                 float time, bool jump);
  // Entry points of authored animation events for the animation-driven capture.
  void StartEnemyDieAnimation();
  void AfterKill();

  // A move made without a tap (a single movable piece, or the computer's choice) runs on a
  // new script of its own, which its tweens keep alive.
  static void StartAutomaticMove(Player* piece);
  // A choice made elsewhere (by the server a followed match follows): `piece` moves as if
  // tapped.
  static void ChooseGiven(Player& piece);

 private:
  Player* currentPlayerObj = nullptr;
  int currentPosition = 0;
  int finalPosition = 0;
  int checkScale = 0;
  platform::GameObject* previousBlock = nullptr;
  platform::Vec2 tweenEnd{};  // where the step under way ends
  // Seconds per step: a piece walks at the game speed chosen when it set off.
  float stepSeconds = 0.2f;
};
