// The window's camera: an orthographic view centred on the world point `centre` (the origin
// unless a scene's fit moved it), y up, showing 2 * orthographicSize world units from the
// bottom of the output to its top.
#pragma once

#include "platform/Math.h"

namespace platform::render {

struct Camera {
  float orthographicSize = 5;
  int width = 1;   // output pixels
  int height = 1;  // output pixels
  Vec2 centre{};

  float pixelsPerUnit() const { return static_cast<float>(height) / (2 * orthographicSize); }
  Vec2 ToPixels(Vec2 world) const {
    const float k = pixelsPerUnit();
    return {width / 2.0f + (world.x - centre.x) * k, height / 2.0f - (world.y - centre.y) * k};
  }
  Vec2 ToWorld(Vec2 pixel) const {
    const float k = pixelsPerUnit();
    return {(pixel.x - width / 2.0f) / k + centre.x, (height / 2.0f - pixel.y) / k + centre.y};
  }
};

}  // namespace platform::render
