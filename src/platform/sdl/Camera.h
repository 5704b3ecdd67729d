// The window's camera: an orthographic view centred on the world origin, y up, showing
// 2 * orthographicSize world units from the bottom of the output to its top.
#pragma once

#include <algorithm>
#include <cmath>

#include "platform/Math.h"

namespace platform::sdl {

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

// The orthographic size at which a `world` rectangle centred on the origin just fits an
// output of w x h pixels.
inline float FitOrthographicSize(int w, int h, Vec2 world) {
  const float ratio = static_cast<float>(std::max(w, 1)) / static_cast<float>(std::max(h, 1));
  return std::max(world.y / 2, world.x / 2 / ratio);
}

}  // namespace platform::sdl
