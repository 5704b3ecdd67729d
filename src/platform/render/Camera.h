// The window's camera: an orthographic view centred on the world origin, y up, showing
// 2 * orthographicSize world units from the bottom of the output to its top.
#pragma once

#include "platform/Math.h"

namespace platform::render {

struct Camera {
  float orthographicSize = 5;
  int width = 1;   // output pixels
  int height = 1;  // output pixels

  float pixelsPerUnit() const { return static_cast<float>(height) / (2 * orthographicSize); }
  Vec2 ToPixels(Vec2 world) const {
    const float k = pixelsPerUnit();
    return {width / 2.0f + world.x * k, height / 2.0f - world.y * k};
  }
  Vec2 ToWorld(Vec2 pixel) const {
    const float k = pixelsPerUnit();
    return {(pixel.x - width / 2.0f) / k, (height / 2.0f - pixel.y) / k};
  }
};

}  // namespace platform::render
