// Showing and hiding the dice's notes at the dice's current spot.
#include "dice/RollNotes.h"

#include <string>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Graphics.h"

namespace {

using platform::GameObject;

GameObject* Find(const std::string& name) {
  return platform::Engine::Current().scenes().Find(name);
}

// Shows `note` at `distance` from the dice on the side away from the board.
void ShowBesideDice(GameObject* note, float distance) {
  GameObject* dice = Find("Dice");
  if (!note || !dice) return;
  const platform::Vec3 at = dice->position();
  note->SetPosition({at.x, RollNotes::OuterSide(at.y, distance), 0});
  note->SetActive(true);
}

}  // namespace

void RollNotes::ShowNoMove() { ShowBesideDice(Find("NoMoveNote"), 1.3f); }

void RollNotes::HideNoMove() {
  if (GameObject* note = Find("NoMoveNote")) note->SetActive(false);
}

void RollNotes::ShowLastRoll(int value) {
  GameObject* note = Find("LastRoll");
  if (!note || value < 1 || value > 6) return;
  if (auto* image = note->GetComponent<platform::Image>()) image->SetVariant(value);
  ShowBesideDice(note, 1.45f);
}

void RollNotes::HideLastRoll() {
  if (GameObject* note = Find("LastRoll")) note->SetActive(false);
}
