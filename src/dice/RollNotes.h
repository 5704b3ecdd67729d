// What the dice's corner of the screen says besides the dice itself: "No move" while a roll
// that moves nothing waits for the turn to pass, and the last roll's face beside the spot it
// was rolled at, from when the dice is cleared until the next roll starts. Display only: it
// shows and hides the authored notes, and no rule reads them.
#pragma once

#include <string_view>

#include "platform/Component.h"
#include "platform/Engine.h"

namespace platform {
class GameObject;
class Image;
class Text;
}  // namespace platform

class RollNotes : public platform::Component {
 public:
  std::string_view ClassName() const override { return "RollNotes"; }

  // The notes of the match scene on show; empty without one.
  static RollNotes*& instance() { return platform::ClassWide<State>().instance; }

  // Authored references: the dice, the "No move" note and the last roll's face.
  platform::GameObject* dice = nullptr;
  platform::GameObject* noMoveNote = nullptr;
  platform::GameObject* lastRoll = nullptr;
  platform::Image* lastRollFace = nullptr;
  platform::Text* lastRollCaption = nullptr;

  void Awake() override { instance() = this; }
  void OnDestroy() override {
    if (instance() == this) instance() = nullptr;
  }

  // The roll just shown moves no piece: "No move" by the dice until the turn passes.
  static void ShowNoMove();
  static void HideNoMove();
  // The dice is cleared after a roll of `value`: its face stays readable beside the spot.
  static void ShowLastRoll(int value);
  // A new roll starts.
  static void HideLastRoll();
  // Whether the last roll's face is on show.
  bool LastRollShown() const;

  // Where the notes stand: on the outer side of the dice at `diceY`, away from the board.
  static float OuterSide(float diceY, float distance) {
    return diceY < 0 ? diceY - distance : diceY + distance;
  }

 private:
  // Shows `note` at `distance` from the dice on the side away from the board.
  void ShowBesideDice(platform::GameObject* note, float distance);
  void SetLastRollShown(bool shown, int value);

  // The class-wide state above, one record per match world.
  struct State {
    RollNotes* instance = nullptr;
  };
};
