// The small faces and signs of a game played over a network: six faces to send (a smile, a
// laugh, surprise, sadness, anger and a thumb up), the bubble one arrives in, a countdown
// ring, a tick and a round dot. Each is drawn in the picture's square, tinted by its colour.
#include <algorithm>
#include <cmath>

#include "platform/art/Drawings.h"
#include "platform/art/Paths.h"
#include "platform/art/Rgb.h"

namespace platform::art {

namespace {

// The square a face is drawn in: its centre and radius.
struct Disc {
  double cx, cy, r;
};

Disc DiscOf(const Picture& a) {
  const double s = std::min(a.w, a.h);
  return {a.w / 2, a.h / 2, 0.46 * s};
}

constexpr Rgb kFaceInk{0.33, 0.18, 0.08};

// The yellow face with a soft shadow and a darker rim; `base` gives its colour.
void Head(Painter& p, const Disc& d, Rgb base) {
  Circle(p, d.cx, d.cy + 0.05 * d.r, d.r);
  Set(p, kBlack, 0.25);
  p.Fill();
  Circle(p, d.cx, d.cy, 0.96 * d.r);
  p.SetGradient({Gradient::Kind::Radial,
                 d.cx - 0.3 * d.r,
                 d.cy - 0.35 * d.r,
                 0.1 * d.r,
                 d.cx,
                 d.cy,
                 d.r,
                 {{0, WithAlpha(Mix(base, kWhite, 0.45))}, {1, WithAlpha(base)}}});
  p.FillPreserve();
  Set(p, Mix(base, kBlack, 0.4));
  p.SetLineWidth(std::max(1.0, 0.06 * d.r));
  p.Stroke();
}

void Stroked(Painter& p, const Disc& d, double width) {
  Set(p, kFaceInk);
  p.SetLineWidth(std::max(1.0, width * d.r));
  p.SetLineCap(LineCap::Round);
  p.SetLineJoin(LineJoin::Round);
  p.Stroke();
}

// Two round eyes `size` (of the radius) across, `up` above the middle.
void Eyes(Painter& p, const Disc& d, double size, double up = 0.22) {
  for (double side : {-1.0, 1.0})
    Ellipse(p, d.cx + side * 0.33 * d.r, d.cy - up * d.r, size * d.r, 1.3 * size * d.r);
  Set(p, kFaceInk);
  p.Fill();
}

// A mouth as an arc of a circle round (cx, cy + dy) from angle a0 to a1.
void MouthArc(Painter& p, const Disc& d, double dy, double radius, double a0, double a1) {
  const double y = d.cy + dy * d.r;
  p.MoveTo(d.cx + radius * d.r * std::cos(a0), y + radius * d.r * std::sin(a0));
  p.Arc(d.cx, y, radius * d.r, a0, a1);
  Stroked(p, d, 0.11);
}

void Smile(Painter& p, const Disc& d) {
  Eyes(p, d, 0.1);
  MouthArc(p, d, 0.0, 0.52, 0.2 * kPi, 0.8 * kPi);
}

void Laugh(Painter& p, const Disc& d) {
  // Eyes shut tight, as two small arches.
  for (double side : {-1.0, 1.0}) {
    const double x = d.cx + side * 0.33 * d.r, y = d.cy - 0.15 * d.r;
    p.MoveTo(x - 0.15 * d.r, y);
    p.Arc(x, y, 0.15 * d.r, kPi, 2 * kPi);
    Stroked(p, d, 0.1);
  }
  // The mouth wide open, with its tongue.
  const double y = d.cy + 0.08 * d.r;
  p.MoveTo(d.cx - 0.55 * d.r, y);
  p.LineTo(d.cx + 0.55 * d.r, y);
  p.Arc(d.cx, y, 0.55 * d.r, 0, kPi);
  p.ClosePath();
  Set(p, Mix(kFaceInk, kBlack, 0.2));
  p.Fill();
  Ellipse(p, d.cx, y + 0.38 * d.r, 0.26 * d.r, 0.13 * d.r);
  Set(p, {0.93, 0.4, 0.42});
  p.Fill();
}

void Wow(Painter& p, const Disc& d) {
  Eyes(p, d, 0.12, 0.25);
  for (double side : {-1.0, 1.0}) {
    const double x = d.cx + side * 0.33 * d.r;
    p.MoveTo(x - 0.17 * d.r, d.cy - 0.55 * d.r);
    p.LineTo(x + 0.17 * d.r, d.cy - 0.62 * d.r);
    Stroked(p, d, 0.08);
  }
  Ellipse(p, d.cx, d.cy + 0.38 * d.r, 0.18 * d.r, 0.24 * d.r);
  Set(p, kFaceInk);
  p.Fill();
}

void Sad(Painter& p, const Disc& d) {
  Eyes(p, d, 0.1);
  MouthArc(p, d, 0.72, 0.4, 1.22 * kPi, 1.78 * kPi);
  // A tear under the right eye.
  const double x = d.cx + 0.38 * d.r, y = d.cy + 0.02 * d.r;
  p.MoveTo(x, y - 0.16 * d.r);
  p.CurveTo(x + 0.12 * d.r, y, x + 0.12 * d.r, y + 0.12 * d.r, x, y + 0.12 * d.r);
  p.CurveTo(x - 0.12 * d.r, y + 0.12 * d.r, x - 0.12 * d.r, y, x, y - 0.16 * d.r);
  Set(p, {0.35, 0.65, 0.98});
  p.Fill();
}

void Angry(Painter& p, const Disc& d) {
  Eyes(p, d, 0.09, 0.16);
  // Brows slanting down to the middle.
  for (double side : {-1.0, 1.0}) {
    p.MoveTo(d.cx + side * 0.55 * d.r, d.cy - 0.5 * d.r);
    p.LineTo(d.cx + side * 0.14 * d.r, d.cy - 0.34 * d.r);
    Stroked(p, d, 0.11);
  }
  MouthArc(p, d, 0.85, 0.45, 1.3 * kPi, 1.7 * kPi);
}

// A fist with its thumb up, on the face's place.
void ThumbUp(Painter& p, const Disc& d, Rgb skin) {
  const double r = d.r;
  const double x = d.cx - 0.42 * r, y = d.cy - 0.05 * r;
  // The thumb, then the fist over it.
  RoundedRect(p, x + 0.18 * r, d.cy - 0.78 * r, 0.3 * r, 0.9 * r, 0.15 * r);
  RoundedRect(p, x, y, 0.84 * r, 0.72 * r, 0.16 * r);
  Set(p, skin);
  p.FillPreserve();
  Stroked(p, d, 0.07);
  // The folded fingers, and the cuff.
  for (int i = 1; i < 3; ++i) {
    p.MoveTo(x + 0.36 * r, y + i * 0.24 * r);
    p.LineTo(x + 0.8 * r, y + i * 0.24 * r);
    Stroked(p, d, 0.06);
  }
  RoundedRect(p, x - 0.22 * r, y - 0.02 * r, 0.24 * r, 0.78 * r, 0.06 * r);
  Set(p, {0.3, 0.52, 0.92});
  p.FillPreserve();
  Stroked(p, d, 0.06);
}

}  // namespace

void DrawEmoji(Painter& p, const Picture& a) {
  const Disc d = DiscOf(a);
  const Rgb tint = FromColor(a.color);
  const Rgb yellow = Tint({1.0, 0.8, 0.2}, tint);
  switch (a.variant) {
    case 1:
      Head(p, d, yellow);
      Laugh(p, d);
      return;
    case 2:
      Head(p, d, yellow);
      Wow(p, d);
      return;
    case 3:
      Head(p, d, yellow);
      Sad(p, d);
      return;
    case 4:
      Head(p, d, Tint({1.0, 0.52, 0.3}, tint));
      Angry(p, d);
      return;
    case 5:
      Head(p, d, Tint({0.75, 0.87, 1.0}, tint));
      ThumbUp(p, d, yellow);
      return;
    default:
      Head(p, d, yellow);
      Smile(p, d);
      return;
  }
}

void DrawEmojiBubble(Painter& p, const Picture& a) {
  const Rgb fill = Tint(kWhite, FromColor(a.color));
  const double tail = 0.16 * a.h;
  // Its shadow first, a little lower, then the bubble with its tail pointing down.
  for (const double dy : {0.03 * a.h, 0.0}) {
    const double bottom = a.h - 0.03 * a.h - tail + dy;
    RoundedRect(p, 0, dy, a.w, bottom - dy, 0.3 * std::min(a.w, a.h));
    p.MoveTo(0.38 * a.w, bottom - 0.5);
    p.LineTo(0.5 * a.w, bottom + tail);
    p.LineTo(0.62 * a.w, bottom - 0.5);
    p.ClosePath();
    if (dy > 0)
      Set(p, kBlack, 0.25);
    else
      Set(p, fill);
    p.Fill();
  }
}

void DrawCountdown(Painter& p, const Picture& a) {
  const double s = std::min(a.w, a.h);
  const double cx = a.w / 2, cy = a.h / 2, r = 0.38 * s;
  const Rgb ink = FromColor(a.color);
  Circle(p, cx, cy, 0.48 * s);
  Set(p, {0.08, 0.1, 0.16}, 0.7);
  p.Fill();
  p.SetLineWidth(0.13 * s);
  Circle(p, cx, cy, r);
  Set(p, ink, 0.25);
  p.Stroke();
  // The time left, clockwise from the top: the variant in 120ths of the whole.
  const double left = std::clamp(a.variant, 0, kCountdownSteps) / double(kCountdownSteps);
  if (left <= 0) return;
  p.MoveTo(cx, cy - r);
  p.Arc(cx, cy, r, -kPi / 2, -kPi / 2 + 2 * kPi * left);
  Set(p, ink);
  p.SetLineCap(LineCap::Round);
  p.Stroke();
}

void DrawTick(Painter& p, const Picture& a) {
  const double s = std::min(a.w, a.h);
  const double cx = a.w / 2, cy = a.h / 2;
  Circle(p, cx, cy, 0.46 * s);
  Set(p, Tint({0.2, 0.68, 0.34}, FromColor(a.color)));
  p.Fill();
  p.MoveTo(cx - 0.22 * s, cy + 0.01 * s);
  p.LineTo(cx - 0.06 * s, cy + 0.17 * s);
  p.LineTo(cx + 0.24 * s, cy - 0.16 * s);
  Set(p, kWhite);
  p.SetLineWidth(0.1 * s);
  p.SetLineCap(LineCap::Round);
  p.SetLineJoin(LineJoin::Round);
  p.Stroke();
}

void DrawDot(Painter& p, const Picture& a) {
  const double s = std::min(a.w, a.h);
  Circle(p, a.w / 2, a.h / 2, 0.4 * s);
  Set(p, FromColor(a.color));
  p.FillPreserve();
  Set(p, kBlack, 0.35);
  p.SetLineWidth(std::max(1.0, 0.08 * s));
  p.Stroke();
}

}  // namespace platform::art
