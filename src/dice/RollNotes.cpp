// Showing and hiding the dice's notes at the dice's current spot.
#include "dice/RollNotes.h"

#include "platform/GameObject.h"
#include "platform/Graphics.h"

void RollNotes::ShowBesideDice(platform::GameObject* note, float distance) {
  if (!note || !dice) return;
  const platform::Vec3 at = dice->position();
  note->SetPosition({at.x, OuterSide(at.y, distance), 0});
  note->SetActive(true);
}

void RollNotes::ShowNoMove() {
  if (instance()) instance()->ShowBesideDice(instance()->noMoveNote, 1.3f);
}

void RollNotes::HideNoMove() {
  if (instance() && instance()->noMoveNote) instance()->noMoveNote->SetActive(false);
}

// The last roll's face comes and goes with every roll, so it stays in the scene and only its
// picture and caption are switched: nothing is woken or put to sleep each time.
void RollNotes::ShowLastRoll(int value) {
  if (!instance() || !instance()->lastRoll || !instance()->dice || value < 1 || value > 6) return;
  platform::GameObject& note = *instance()->lastRoll;
  const platform::Vec3 at = instance()->dice->position();
  note.SetPosition({at.x, OuterSide(at.y, 1.45f), 0});
  instance()->SetLastRollShown(true, value);
}

void RollNotes::HideLastRoll() {
  if (instance() && instance()->lastRoll) instance()->SetLastRollShown(false, 0);
}

bool RollNotes::LastRollShown() const { return lastRollFace && lastRollFace->enabled(); }

void RollNotes::SetLastRollShown(bool shown, int value) {
  if (lastRollFace) {
    lastRollFace->SetEnabled(shown);
    if (shown) lastRollFace->SetVariant(value);
  }
  if (lastRollCaption) lastRollCaption->SetText(shown ? "Last" : "");
}
