// Fits the camera to the sprite of a scene object when its scene starts, and again when
// the window says the screen's size has changed: the sprite in full view, in the middle of
// the screen.
#pragma once

#include <functional>
#include <string_view>

#include "platform/Component.h"
#include "platform/Math.h"

namespace platform {
class GameObject;
}

class CameraSizeHandler : public platform::Component {
 public:
  std::string_view ClassName() const override { return "CameraSizeHandler"; }

  // The object whose sprite's world bounds are kept in full view.
  platform::GameObject* Container = nullptr;
  // Called with the screen's width and height before each fit, so that a scene can arrange
  // itself (and size `Container`) for the screen's shape; none: the scene keeps its layout.
  std::function<void(int width, int height)> Arrange;

  void Start() override { Fit(); }
  // Sets the camera's orthographic size for the screen as it is now.
  void Fit();

  // Half the visible height in world units at which `bounds`, centred on the screen,
  // fits a screen of width x height pixels: its full height on a screen relatively wider
  // than it, else its full width.
  static float OrthographicSizeFor(int width, int height, platform::Vec2 bounds);
};
