// Bounds of drawn images.
#include "platform/Graphics.h"

#include <cmath>

#include "platform/GameObject.h"

namespace platform {

Vec2 Image::WorldSize() const {
  const Vec3 s = gameObject().lossyScale();
  return {std::fabs(size_.x * s.x), std::fabs(size_.y * s.y)};
}

}  // namespace platform
