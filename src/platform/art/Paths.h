// Outlines several pictures share, each added to the painter's path as a sub-path of its own.
#pragma once

#include <numbers>

#include "platform/Painter.h"

namespace platform::art {

inline constexpr double kPi = std::numbers::pi;

// A rectangle with corners rounded by r (at most half its shorter side).
void RoundedRect(Painter& p, double x, double y, double w, double h, double r);
// A full turn clockwise from the rightmost point, left open as an arc is.
void Circle(Painter& p, double x, double y, double r);
// An ellipse with radii rx and ry as four Bézier quarters, closed: clockwise from the
// rightmost point, as an arc turns.
void Ellipse(Painter& p, double x, double y, double rx, double ry);
// A five-pointed star, a point up.
void Star(Painter& p, double cx, double cy, double outer, double inner);

}  // namespace platform::art
