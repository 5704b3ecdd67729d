// Scene changes through the transition overlay.
#include "screens/TransitionManager.h"

#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ProcessWide.h"

void TransitionManager::Awake() {
  if (!platform::ClaimProcessWide(instance(), *this)) return;
  if (!animator) animator = gameObject().GetComponent<platform::Animator>();
  platform::Engine::Current().scenes().OnActiveSceneChanged(
      gameObject(), [this](const std::string& current, const std::string& next) {
        ChangedActiveScene(current, next);
      });
}

void TransitionManager::OnDestroy() {
  if (instance() == this) instance() = nullptr;
}

void TransitionManager::ChangedActiveScene(const std::string&, const std::string&) {
  // A load made at once while the overlay was closing takes the place of the requested
  // one: the overlay then loads nothing more, and opens, since it may already cover the
  // screen.
  const bool covered = transitionActive;
  transitionActive = false;
  if (showTransition || covered) animator->SetTrigger(kOpenTrigger);
}

void TransitionManager::OpenTransition() {
  if (!showTransition) return;
  animator->SetTrigger(kOpenTrigger);
  transitionActive = false;
}

void TransitionManager::LoadNextScene(const std::string& index) {
  sceneName = index;
  if (!transitionActive) animator->SetTrigger(kCloseTrigger);
  transitionActive = true;
}

void TransitionManager::TransitionComplete() {
  // Nothing is pending once a load made at once has arrived first.
  if (!transitionActive) return;
  // The arrival clears `transitionActive` and opens the overlay; a scene that cannot be
  // loaded leaves the current one in place, uncovered again.
  if (!platform::Engine::Current().scenes().LoadScene(sceneName)) {
    transitionActive = false;
    animator->SetTrigger(kOpenTrigger);
  }
}
