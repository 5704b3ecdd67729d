// Rounded rectangles, circles, ellipses and stars built from arcs and lines.
#include "platform/art/Paths.h"

#include <algorithm>
#include <cmath>

namespace platform::art {

void RoundedRect(Painter& p, double x, double y, double w, double h, double r) {
  r = std::max(0.0, std::min(r, std::min(w, h) / 2));
  // Each arc joins the previous point with a line, so the outline starts where the first
  // arc does, a sub-path of its own.
  p.MoveTo(x + w - r, y);
  p.Arc(x + w - r, y + r, r, -kPi / 2, 0);
  p.Arc(x + w - r, y + h - r, r, 0, kPi / 2);
  p.Arc(x + r, y + h - r, r, kPi / 2, kPi);
  p.Arc(x + r, y + r, r, kPi, 3 * kPi / 2);
  p.ClosePath();
}

void Circle(Painter& p, double x, double y, double r) {
  p.MoveTo(x + r, y);
  p.Arc(x, y, r, 0, 2 * kPi);
}

void Ellipse(Painter& p, double x, double y, double rx, double ry) {
  // Four cubic Béziers, a quarter turn each, clockwise from the rightmost point.
  const double k = 0.5522847498;  // 4/3 (sqrt(2) - 1): the control arm of a quarter circle
  p.MoveTo(x + rx, y);
  p.CurveTo(x + rx, y + k * ry, x + k * rx, y + ry, x, y + ry);
  p.CurveTo(x - k * rx, y + ry, x - rx, y + k * ry, x - rx, y);
  p.CurveTo(x - rx, y - k * ry, x - k * rx, y - ry, x, y - ry);
  p.CurveTo(x + k * rx, y - ry, x + rx, y - k * ry, x + rx, y);
  p.ClosePath();
}

void Star(Painter& p, double cx, double cy, double outer, double inner) {
  for (int i = 0; i < 10; ++i) {
    const double r = i % 2 == 0 ? outer : inner;
    const double a = -kPi / 2 + i * kPi / 5;
    if (i == 0)
      p.MoveTo(cx + r * std::cos(a), cy + r * std::sin(a));
    else
      p.LineTo(cx + r * std::cos(a), cy + r * std::sin(a));
  }
  p.ClosePath();
}

}  // namespace platform::art
