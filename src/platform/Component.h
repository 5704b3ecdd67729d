// Base class of everything attached to a scene object: creation, start, per-frame and
// destruction hooks, and the class name under which authored bindings reach it.
#pragma once

#include <string_view>

namespace platform {

class GameObject;

class Component {
 public:
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject& gameObject() const { return *owner_; }

  // Name of the class as authored bindings spell it ("DiceController"); empty for
  // engine components that bindings never address.
  virtual std::string_view ClassName() const { return {}; }

  // Runs once, when the object is first active after its scene was built (or at once
  // for a component added to a live active object).
  virtual void Awake() {}
  // Runs once, on the first frame the object is shown, before any Update.
  virtual void Start() {}
  // Runs every frame while the object is shown, for components that asked for it.
  virtual void Update() {}
  // Runs in the frame in which the device's back key went down, after the updates, while
  // the object is shown, for components that asked for it.
  virtual void OnBackKey() {}
  // Runs when the object is destroyed (only for components that were awoken).
  virtual void OnDestroy() {}

  bool wantsUpdate() const { return wantsUpdate_; }
  bool wantsBackKey() const { return wantsBackKey_; }
  bool awoken() const { return awoken_; }
  bool started() const { return started_; }

 protected:
  Component() = default;
  // Call from a constructor to receive Update every frame.
  void EnableUpdate() { wantsUpdate_ = true; }
  // Call from a constructor to receive OnBackKey.
  void EnableBackKey() { wantsBackKey_ = true; }

 private:
  friend class GameObject;
  friend class SceneManager;
  GameObject* owner_ = nullptr;
  bool wantsUpdate_ = false;
  bool wantsBackKey_ = false;
  bool awoken_ = false;
  bool started_ = false;
};

}  // namespace platform
