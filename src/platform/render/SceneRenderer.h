// Draws the scene through a Canvas: every shown object's image and text in drawing order
// (order, then creation) at its world rectangle seen through the camera, with the live
// touches pictures cannot carry (what the engine's SpriteKinds ask for each sprite, and
// pulses), the keyboard's focus ring; then the adverts on screen over it all.
#pragma once

#include "platform/Math.h"
#include "platform/render/AdvertRenderer.h"
#include "platform/render/Camera.h"
#include "platform/render/Canvas.h"

namespace platform {
class Engine;
class KeyboardFocus;
}  // namespace platform

namespace platform::render {

class SceneRenderer {
 public:
  // The colour behind everything (drawn as the "background" picture).
  void SetBackground(Color c) { background_ = c; }
  // The world height the bottom banner stays under (see AdvertRenderer).
  void SetBannerRoomTop(float worldY) { adverts_.SetBannerRoomTop(worldY); }
  // The keyboard's focus, whose ring is drawn round the focused button or piece while it
  // shows; nullptr: none.
  void SetKeyboardFocus(const KeyboardFocus* focus) { focus_ = focus; }
  // The camera for an output of the canvas's size and the engine's orthographic size.
  static Camera CameraFor(Engine& engine, const Canvas& canvas);
  // Draws the scene; returns whether the picture changes with the clock by itself (a
  // pulsing banner, the waiting dice's glow, a beating marker), so that a window resting
  // between frames still shows it now and then.
  bool Draw(Engine& engine, Canvas& canvas) const;

 private:
  Color background_{0.11f, 0.17f, 0.26f, 1};
  AdvertRenderer adverts_;
  const KeyboardFocus* focus_ = nullptr;
};

}  // namespace platform::render
