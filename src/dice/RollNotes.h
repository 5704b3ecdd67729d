// What the dice's corner of the screen says besides the dice itself: "No move" while a roll
// that moves nothing waits for the turn to pass, with why on the seat's line when it can say;
// "Your turn: tap to roll" (between people: "<Name>: tap to roll") while a person's roll is
// awaited; and the last roll's face beside the spot it was rolled at, from when the dice is
// cleared until the next roll starts. Display only: it shows and hides the authored notes,
// and no rule reads them.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Engine.h"

namespace platform {
class GameObject;
class Image;
class Text;
}  // namespace platform

class Player;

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

  // The roll `value` just shown moves none of `pieces` (the colour's): "No move" by the dice
  // and its reason on the seat's line until the turn passes.
  static void ShowNoMove(const std::vector<Player*>& pieces, int value);
  static void HideNoMove();
  // Why a roll of `value` moves none of `pieces`, when no piece on the board could go that
  // far: "Need a 6 to leave the yard" while some wait in the yard, else "Too far to go home";
  // empty when a barrier stood in the way.
  static std::string_view NoMoveReason(const std::vector<Player*>& pieces, int value);
  // The dice waits for the current colour's roll: a person's seat says so on its line.
  static void ShowRollPrompt();
  static void HideRollPrompt();
  // The words the dice's seat shows now ("No move: Too far to go home"); empty when none.
  static std::string Prompt();
  // The words asking the colour's seat to roll.
  static std::string RollPromptFor(std::string_view colour);
  // The screen turned and the dice's spots moved (`moved` gives a spot's new place): the
  // notes on show follow their seats.
  static void FollowSpots(const std::function<platform::Vec2(platform::Vec2)>& moved);
  // The dice is cleared after a roll of `value`: its face stays readable beside the spot.
  static void ShowLastRoll(int value);
  // A new roll starts.
  static void HideLastRoll();
  // Whether the last roll's face is on show.
  bool LastRollShown() const;

 private:
  void SetLastRollShown(bool shown, int value);
  // Lays the seat line (and "No move") out beside the dice where it stands now.
  void PlaceSeatLine();
  // Puts the last roll's face beside the dice spot `spot`.
  void PlaceLastRoll(platform::Vec3 spot);
  // Puts `words` on the current colour's seat line in place of its mark; empty words take
  // them away and give the mark back.
  void SetSeatLine(std::string_view words);

  std::string seatLineColour_;  // whose seat line shows words now
  std::string seatLine_;        // those words
  bool noMove_ = false;
  platform::Vec3 lastSpot_{};  // where the last roll was rolled

  // The class-wide state above, one record per match world.
  struct State {
    RollNotes* instance = nullptr;
  };
};
