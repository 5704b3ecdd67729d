// What the back ends that keep drawn pictures share: the key a picture is kept under (name,
// pixel size, colour and variant; opacity, turn and scale apply when it is drawn), and letting
// go of the pictures not drawn for a while.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/Math.h"
#include "platform/render/Canvas.h"

namespace platform::render {

// A colour channel as a byte, 0..255.
inline int ColourByte(float v) {
  return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

inline std::string PictureKey(std::string_view name, PixelRect at, Color color, int variant) {
  char tail[96];
  std::snprintf(tail, sizeof tail, "|%dx%d|%02x%02x%02x|%d", at.w, at.h, ColourByte(color.r),
                ColourByte(color.g), ColourByte(color.b), variant);
  std::string key(name);
  key += tail;
  return key;
}

// Every 60th frame, lets go (`release`, then erase) of the entries of `kept` whose
// `lastUsed` frame is more than 180 frames before `frame`.
template <typename Kept, typename Release>
void ForgetUnused(Kept& kept, uint64_t frame, Release release) {
  constexpr uint64_t kKeepFrames = 180;
  if (frame % 60 != 0) return;
  for (auto it = kept.begin(); it != kept.end();) {
    if (it->second.lastUsed + kKeepFrames < frame) {
      release(it->second);
      it = kept.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace platform::render
