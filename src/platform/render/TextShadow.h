// The soft shadow light text gets so that it reads on light colours too: which colours have
// one, and where and how dark it falls for a font size. Every canvas draws it from here.
#pragma once

#include <algorithm>

#include "platform/Math.h"

namespace platform::render {

struct TextShadow {
  bool shown = false;
  int dx = 0;       // pixels right of the text
  int dy = 0;       // pixels below it
  float alpha = 0;  // black, at this share of the text's own opacity
};

inline TextShadow TextShadowFor(Color color, int fontSize) {
  const bool light = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b > 0.6f;
  if (!light) return {};
  const int off = std::max(1, fontSize / 14);
  return {true, off / 2, off, 0.45f};
}

}  // namespace platform::render
