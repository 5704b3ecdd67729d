// The process-wide scene changer: covers the screen with the transition overlay, loads the
// requested scene once the overlay is closed, and uncovers the screen on arrival.
#pragma once

#include <string>
#include <string_view>

#include "platform/Component.h"
#include "platform/Engine.h"

namespace platform {
class Animator;
}

class TransitionManager : public platform::Component {
 public:
  static constexpr const char* kCloseTrigger = "Transition_Close";
  static constexpr const char* kOpenTrigger = "Transition_Open";

  std::string_view ClassName() const override { return "TransitionManager"; }

  // The single manager of the process; empty until the first one wakes.
  static TransitionManager*& instance() { return platform::ClassWide<State>().instance; }

  // The overlay's animation controller; the carrying object's own when left unset.
  platform::Animator* animator = nullptr;
  // The scene that the end of the closing animation loads.
  std::string sceneName;
  // Whether every arrival in a new scene plays the opening animation.
  bool showTransition = false;
  // True from a request through the overlay until the scene it asked for has arrived.
  bool transitionActive = false;

  // Becomes the single instance and survives scene loads, or removes its own object when
  // an instance exists already.
  void Awake() override;
  void OnDestroy() override;

  void ChangedActiveScene(const std::string& current, const std::string& next);
  void OpenTransition();
  // Changes to the named scene through the overlay. While a change is under way, a new
  // request only replaces the scene to load: the overlay goes on closing.
  void LoadNextScene(const std::string& index);
  // Called by the overlay once it covers the screen.
  void TransitionComplete();

 private:
  // The class-wide state above, one record per match world.
  struct State {
    TransitionManager* instance = nullptr;
  };
};
