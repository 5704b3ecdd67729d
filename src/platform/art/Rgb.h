// The colour arithmetic the pictures are drawn with: mixing towards another colour, tinting
// by an object's colour, and the inks several pictures share.
#pragma once

#include "platform/Math.h"
#include "platform/Painter.h"

namespace platform::art {

struct Rgb {
  double r = 1, g = 1, b = 1;
};

inline Rgb FromColor(Color c) { return {c.r, c.g, c.b}; }
// From a towards b by t (0 is a, 1 is b).
inline Rgb Mix(Rgb a, Rgb b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
// A picture's own colour tinted by its object's colour, the way a sprite renderer does.
inline Rgb Tint(Rgb base, Rgb by) { return {base.r * by.r, base.g * by.g, base.b * by.b}; }
inline PaintColour WithAlpha(Rgb c, double a = 1) { return {c.r, c.g, c.b, a}; }
inline void Set(Painter& p, Rgb c, double a = 1) { p.SetColour(WithAlpha(c, a)); }

inline constexpr Rgb kWhite{1, 1, 1};
inline constexpr Rgb kBlack{0, 0, 0};
// The dark blue-grey of the icons.
inline constexpr Rgb kInk{0.17, 0.2, 0.29};
// The edge round a colour's shape.
inline constexpr Rgb kMarkInk{0.06, 0.06, 0.1};

}  // namespace platform::art
