// The button icons, drawn on a 100 x 100 grid scaled onto the square they are given.
#include "platform/art/Icons.h"

#include "platform/art/Paths.h"

namespace platform::art {

namespace {

// Draws on the 100 x 100 grid of the square (x, y, size) until it ends.
class IconGrid {
 public:
  IconGrid(Painter& p, double x, double y, double size) : p_(p) {
    p_.Save();
    p_.Translate(x, y);
    p_.Scale(size / 100, size / 100);
  }
  ~IconGrid() { p_.Restore(); }
  IconGrid(const IconGrid&) = delete;
  IconGrid& operator=(const IconGrid&) = delete;

 private:
  Painter& p_;
};

// A quadratic Bézier from (x0, y0) bent towards (cx, cy), as the cubic that traces it.
void Bend(Painter& p, double x0, double y0, double cx, double cy, double x, double y) {
  p.MoveTo(x0, y0);
  p.CurveTo(x0 + 2 * (cx - x0) / 3, y0 + 2 * (cy - y0) / 3, x + 2 * (cx - x) / 3,
            y + 2 * (cy - y) / 3, x, y);
}

}  // namespace

void Gear(Painter& p, Rgb ink, double x, double y, double size) {
  const IconGrid grid(p, x, y, size);
  Set(p, ink);
  // The teeth are eight dashes of a thick ring, the first clockwise from the right;
  // the body is a ring round the hole.
  Ellipse(p, 50, 50, 33, 33);
  p.SetLineWidth(13);
  p.SetDash({12.96, 12.96}, 0);
  p.Stroke();
  p.SetDash({}, 0);
  Ellipse(p, 50, 50, 21, 21);
  p.SetLineWidth(16);
  p.Stroke();
}

void BackArrow(Painter& p, Rgb ink, double x, double y, double size) {
  const IconGrid grid(p, x, y, size);
  p.MoveTo(60, 22);
  p.LineTo(32, 50);
  p.LineTo(60, 78);
  Set(p, ink);
  p.SetLineWidth(12);
  p.SetLineCap(LineCap::Round);
  p.SetLineJoin(LineJoin::Round);
  p.Stroke();
}

void Speaker(Painter& p, Rgb ink, double x, double y, double size) {
  const IconGrid grid(p, x, y, size);
  Set(p, ink);
  // The box and the cone, filled and edged so that the corners come out rounded.
  p.MoveTo(16, 38);
  p.LineTo(32, 38);
  p.LineTo(52, 20);
  p.LineTo(52, 80);
  p.LineTo(32, 62);
  p.LineTo(16, 62);
  p.ClosePath();
  p.FillPreserve();
  p.SetLineWidth(4);
  p.SetLineJoin(LineJoin::Round);
  p.Stroke();
  // Two sound waves.
  p.SetLineWidth(7);
  p.SetLineCap(LineCap::Round);
  Bend(p, 63, 36, 72, 50, 63, 64);
  p.Stroke();
  Bend(p, 72, 25, 88, 50, 72, 75);
  p.Stroke();
}

void Note(Painter& p, Rgb ink, double x, double y, double size) {
  const IconGrid grid(p, x, y, size);
  Set(p, ink);
  // Two heads, their stems and the beam joining the stems' tops.
  Ellipse(p, 32, 72, 12, 9);
  p.Fill();
  Ellipse(p, 70, 64, 12, 9);
  p.Fill();
  p.Rectangle(38, 28, 7, 44);
  p.Fill();
  p.Rectangle(76, 20, 7, 44);
  p.Fill();
  p.MoveTo(38, 28);
  p.LineTo(83, 18);
  p.LineTo(83, 31);
  p.LineTo(38, 41);
  p.ClosePath();
  p.Fill();
}

void Slash(Painter& p, double x, double y, double size) {
  const IconGrid grid(p, x, y, size);
  p.SetLineCap(LineCap::Round);
  p.MoveTo(18, 82);
  p.LineTo(82, 18);
  Set(p, kWhite);
  p.SetLineWidth(16);
  p.StrokePreserve();
  Set(p, {216 / 255.0, 58 / 255.0, 58 / 255.0});
  p.SetLineWidth(9);
  p.Stroke();
}

}  // namespace platform::art
