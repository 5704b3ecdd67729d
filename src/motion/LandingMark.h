// Where an offered piece would land: a faint mark on the landing block while the keyboard's
// focus is on the piece, and from the moment a person's piece is chosen until it has landed.
#pragma once

#include <optional>
#include <string_view>

#include "match/MatchEvents.h"
#include "platform/Component.h"

namespace platform {
class GameObject;
}

class LandingMark : public platform::Component, public MatchEvents {
 public:
  std::string_view ClassName() const override { return "LandingMark"; }
  // The mark's object, shown at the landing block and hidden otherwise.
  platform::GameObject* mark = nullptr;

  void Awake() override;
  void OnDestroy() override { MatchEvents::StopListening(*this); }
  // Follows the keyboard's focus (Input::highlighted): the front end calls it when the focus
  // moves.
  void Follow();

  void MoveStarted(const Player& piece, int from, int to) override;
  void PieceHome(const Player&) override { Land(); }
  void TurnPassing() override { Land(); }
  void Captured(const Player&, const Player&) override { Land(); }

  // The block the piece standing on `piece` would land on with the dice's value now: step 1
  // from the yard, none when it cannot move that far.
  static platform::GameObject* LandingFor(const Player& piece);

 private:
  void ShowAt(const platform::GameObject* block);
  void Land();
  // The block a moving person's piece is walking to, while it walks.
  const platform::GameObject* walkingTo_ = nullptr;
};
