// Showing and closing the rating card of the active scene.
#include "services/ReviewCard.h"

#include "platform/Engine.h"
#include "sound/UISoundController.h"

namespace {

// Looks the rating card up by name on every call instead of keeping a pointer to it; without a
// card, Show does nothing and Close returns false, as for a hidden one.
platform::GameObject* Card() {
  return platform::Engine::Current().scenes().Find(ReviewCard::kObjectName);
}

}  // namespace

void ReviewCard::Show() {
  if (platform::GameObject* card = Card()) card->SetActive(true);
}

bool ReviewCard::Close() {
  platform::GameObject* card = Card();
  if (!card || !card->activeSelf()) return false;
  card->SetActive(false);
  return true;
}

void ReviewCard::CloseClicked() {
  UISoundController::ButtonSound();
  Close();
}
