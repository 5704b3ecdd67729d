// The rule shared by the process-wide objects (services, the transition manager, the click
// player): the first one created becomes the
// class's instance and survives every scene load; a later copy destroys itself.
#pragma once

#include "platform/Component.h"
#include "platform/Engine.h"

namespace platform {

// Call from Awake. False when `self` was a later copy and has been destroyed.
template <class T>
bool ClaimProcessWide(T*& instance, T& self) {
  SceneManager& scenes = Engine::Current().scenes();
  if (instance && instance != &self) {
    scenes.Destroy(self.gameObject());
    return false;
  }
  instance = &self;
  scenes.KeepAcrossLoads(self.gameObject());
  return true;
}

}  // namespace platform
