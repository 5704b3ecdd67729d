// Drawing of every picture: board, yards, cells, pieces, dice, banners, panels, buttons,
// icons and the test adverts, each sized to the pixels it covers; a colour's pictures also
// carry its shape, drawn light on dark so that it reads in grey. Content names them.
#include "platform/art/Art.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "platform/Graphics.h"
#include "platform/art/Drawings.h"
#include "platform/art/Icons.h"
#include "platform/art/Paths.h"
#include "platform/art/Rgb.h"

namespace platform::art {

namespace {

using Icon = void (*)(Painter&, Rgb, double, double, double);

// An Rgb stop gets its opacity here: `a` runs from 0 (clear) to 1 (solid), so a fade to nothing
// keeps its colour and lowers `a`.
ColourStop Stop(double offset, Rgb c, double a = 1) { return {offset, WithAlpha(c, a)}; }

// The gradient runs from the circle (x0, y0, r0) at offset 0 to the circle (x1, y1, r1) at offset
// 1. With one centre it is an even glow; moving the first circle off centre makes a highlight.
Gradient Radial(double x0, double y0, double r0, double x1, double y1, double r1,
                std::vector<ColourStop> stops) {
  return {Gradient::Kind::Radial, x0, y0, r0, x1, y1, r1, std::move(stops)};
}

// Sets the paint and draws nothing; the caller's next fill uses it. The range y0 to y1 is in
// picture coordinates and not fitted to the shape, so a shape covering part of it shows just that
// part of the blend.
void VerticalGradient(Painter& p, double y0, double y1, Rgb top, Rgb bottom, double a = 1) {
  p.SetGradient(
      {Gradient::Kind::Linear, 0, y0, 0, 0, y1, 0, {Stop(0, top, a), Stop(1, bottom, a)}});
}

// Paints the whole picture in the current colour or gradient.
void Cover(Painter& p, double w, double h) {
  p.Rectangle(0, 0, w, h);
  p.Fill();
}

// The outline of `shape` centred on (cx, cy), about as large as a circle of radius r.
void ShapePath(Painter& p, Shape shape, double cx, double cy, double r) {
  // The factors even out how large the shapes look: the square's side of 1.52 r covers about 2.31
  // r², the circle of 0.86 r about 2.32 r².
  switch (shape) {
    case Shape::Circle:
      Circle(p, cx, cy, 0.86 * r);
      break;
    case Shape::Triangle: {
      // Pointing up, lowered a little so that it looks centred.
      const double y = cy + 0.12 * r;
      // With the shift the tip lies at cy - 0.96 r and the base at cy + 0.66 r.
      p.MoveTo(cx, y - 1.08 * r);
      p.LineTo(cx + 0.94 * r, y + 0.54 * r);
      p.LineTo(cx - 0.94 * r, y + 0.54 * r);
      break;
    }
    case Shape::Square:
      p.Rectangle(cx - 0.76 * r, cy - 0.76 * r, 1.52 * r, 1.52 * r);
      break;
    case Shape::Diamond:
      p.MoveTo(cx, cy - 1.05 * r);
      p.LineTo(cx + 0.8 * r, cy);
      p.LineTo(cx, cy + 1.05 * r);
      p.LineTo(cx - 0.8 * r, cy);
      break;
    case Shape::None:
      // Leaves before ClosePath, as no path was begun for it.
      return;
  }
  // Draws the last side of the triangle and the diamond, and gives the outline a proper join at
  // its starting corner when it is stroked.
  p.ClosePath();
}

// Variants 1 to 4 are cast straight to Shape, so they depend on the numbering of its enumerators;
// 0, negative and larger values give None.
Shape ShapeOf(int variant) {
  return variant >= 1 && variant <= 4 ? static_cast<Shape>(variant) : Shape::None;
}

// A colour's shape, white with a dark edge: stands out on every colour, and in grey.
void SolidMark(Painter& p, Shape shape, double cx, double cy, double r) {
  if (shape == Shape::None) return;
  // Save and Restore keep the round joins and the line width set here out of the caller's later
  // strokes.
  p.Save();
  p.SetLineJoin(LineJoin::Round);
  ShapePath(p, shape, cx, cy, r);
  Set(p, kMarkInk);
  p.SetLineWidth(0.36 * r);
  // The dark stroke goes first and keeps the path for the fill. Centred on the outline, it reaches
  // 0.18 r to either side; the white fill then hides the inner half and leaves an edge 0.18 r
  // wide.
  p.StrokePreserve();
  Set(p, kWhite);
  p.Fill();
  p.Restore();
}

// A colour's shape as a white line edged in dark, leaving what lies inside it showing.
void OutlineMark(Painter& p, Shape shape, double cx, double cy, double r) {
  if (shape == Shape::None) return;
  p.Save();
  p.SetLineJoin(LineJoin::Round);
  ShapePath(p, shape, cx, cy, r);
  Set(p, kMarkInk);
  // Two strokes share one path, the wider first: 0.5 r of dark under 0.24 r of white leaves a dark
  // edge of 0.13 r on both sides of the white line. Nothing is filled, so the middle stays as it
  // was.
  p.SetLineWidth(0.5 * r);
  p.StrokePreserve();
  Set(p, kWhite);
  p.SetLineWidth(0.24 * r);
  p.Stroke();
  p.Restore();
}

// --- the pictures --------------------------------------------------------------------------

void Background(Painter& p, double w, double h, Rgb c) {
  VerticalGradient(p, 0, h, Mix(c, kWhite, 0.12), Mix(c, kBlack, 0.35));
  Cover(p, w, h);
  // A faint white light is laid over the blend, centred a little above the middle. It starts at 10
  // % and fades to nothing at 0.6 of the longer side, so it ends without a visible rim.
  const double r = std::max(w, h) * 0.6;
  p.SetGradient(
      Radial(w / 2, h * 0.45, 0, w / 2, h * 0.45, r, {Stop(0, kWhite, 0.10), Stop(1, kWhite, 0)}));
  Cover(p, w, h);
}

// The finish area in the rectangle (x0, y0) to (x1, y1): a triangle of each colour pointing
// at the middle, white edges `edge` wide and a white star. `unit` is a third of its width.
void FinishArea(Painter& p, double x0, double y0, double x1, double y1, double unit, double edge,
                const ArtStyle& style) {
  const double mx = (x0 + x1) / 2, my = (y0 + y1) / 2;
  // Each row holds the two ends of one side, in the order left, bottom, right, top. That is the
  // order of ArtStyle::boardCentre, which is read with the same index, so the two must change
  // together.
  const double corners[4][4] = {
      {x0, y0, x0, y1}, {x0, y1, x1, y1}, {x1, y1, x1, y0}, {x1, y0, x0, y0}};
  for (int i = 0; i < 4; ++i) {
    p.MoveTo(corners[i][0], corners[i][1]);
    p.LineTo(corners[i][2], corners[i][3]);
    p.LineTo(mx, my);
    p.ClosePath();
    // The blend is centred on the middle of the area and reaches the plain colour at 1.6 units.
    // The sides are 1.5 units away at their nearest and the corners about 2.1, so the corners show
    // the plain colour.
    const Rgb tc = FromColor(style.boardCentre[static_cast<size_t>(i)]);
    p.SetGradient(
        Radial(mx, my, 0, mx, my, 1.6 * unit, {Stop(0, Mix(tc, kWhite, 0.25)), Stop(1, tc)}));
    // Neighbouring triangles share a diagonal. Filling one covers half of the white edge drawn
    // before it, and its own stroke then paints that edge again.
    p.FillPreserve();
    Set(p, kWhite, 0.9);
    p.SetLineWidth(edge);
    p.Stroke();
  }
  // Drawn after the triangles, so that it covers the point where their edges meet.
  Star(p, mx, my, 0.42 * unit, 0.18 * unit);
  Set(p, kWhite, 0.95);
  p.Fill();
}

void Board(Painter& p, double w, double h, Rgb c, const ArtStyle& style) {
  // The board is 15 cells each way and the finish area takes cells 6 to 9. On a board 600 wide a
  // cell is 40, the area runs from 240 to 360 and its edges are 2 wide.
  const double cw = w / 15, ch = h / 15;
  p.Rectangle(0, 0, w, h);
  Set(p, c);
  p.Fill();
  FinishArea(p, 6 * cw, 6 * ch, 9 * cw, 9 * ch, cw, std::max(1.0, 0.05 * cw), style);
}

// The game's own icon, for a phone's home screen and the browser: the board's finish area
// (a triangle of each colour round a white star) on a white tile over the menu's dark
// background. Everything but the background keeps within the middle 70 %, so that a mask
// of any shape leaves it whole.
void AppIcon(Painter& p, double w, double h, Rgb c, const ArtStyle& style) {
  Background(p, w, h, Tint({0.22, 0.27, 0.36}, c));
  // The tile is 0.5 s plus a rim of 0.05 s on both sides, 0.6 s in all. It reaches 0.3 s from the
  // centre and its shadow 0.325 s downwards, inside the 0.35 s that the middle 70 % allows.
  const double s = std::min(w, h), side = 0.5 * s, rim = 0.05 * s;
  const double x0 = (w - side) / 2, y0 = (h - side) / 2, x1 = x0 + side, y1 = y0 + side;
  RoundedRect(p, x0 - rim, y0 - rim + 0.025 * s, side + 2 * rim, side + 2 * rim, 1.6 * rim);
  Set(p, kBlack, 0.35);
  p.Fill();
  RoundedRect(p, x0 - rim, y0 - rim, side + 2 * rim, side + 2 * rim, 1.6 * rim);
  Set(p, kWhite);
  p.Fill();
  // The area is three cells wide, as on the board, so a third of its side is the unit.
  FinishArea(p, x0, y0, x1, y1, side / 3, std::max(1.0, 0.012 * s), style);
}

// The picture is 1.045 times the board's size, and `m` is the margin this leaves on one side: a
// width of 1045 holds a board of 1000 with 22.5 round it. The margin comes from the width and is
// used for the height too.
void BoardFrame(Painter& p, double w, double h, Rgb c) {
  // Drawn behind the board, a little larger: a soft shadow and a rim round it.
  const double m = w * (1 - 1 / 1.045) / 2;
  // Four layers of 7 % black, growing by 0.22 m a step, make the soft edge: where they overlap
  // they add up to about 25 %, and outwards fewer of them lie on top of each other.
  for (int i = 4; i >= 1; --i) {
    const double g = m * 0.22 * i;
    RoundedRect(p, m - g, m - g + m * 0.45, w - 2 * m + 2 * g, h - 2 * m + 2 * g, m + g);
    Set(p, kBlack, 0.07);
    p.Fill();
  }
  // Painted over the shadow layers, which stay visible just where they reach past it.
  RoundedRect(p, m * 0.25, m * 0.25, w - m * 0.5, h - m * 0.5, m * 1.2);
  VerticalGradient(p, 0, h, Mix(c, kWhite, 0.15), Mix(c, kBlack, 0.12));
  p.FillPreserve();
  Set(p, Mix(c, kBlack, 0.55));
  p.SetLineWidth(std::max(1.0, m * 0.18));
  p.Stroke();
}

void Cell(Painter& p, double w, double h, Rgb c, Shape shape = Shape::None) {
  p.Rectangle(0, 0, w, h);
  Set(p, c);
  p.Fill();
  // At least one pixel, so that the line does not fade out on small cells. The rectangle is inset
  // by half the line, which keeps the stroke inside the picture: at w = 100 the line is 3 wide,
  // runs along 1.5 and covers 0 to 3.
  const double lw = std::max(1.0, 0.03 * w);
  p.Rectangle(lw / 2, lw / 2, w - lw, h - lw);
  Set(p, Mix(c, kBlack, 0.5), 0.55);
  p.SetLineWidth(lw);
  p.Stroke();
  // A home column's cells carry their colour's shape.
  SolidMark(p, shape, w / 2, h / 2, 0.2 * std::min(w, h));
}

void SafeCell(Painter& p, double w, double h, Rgb c) {
  // Passes no shape, so the star has the middle of the cell to itself.
  Cell(p, w, h, c);
  const double s = std::min(w, h);
  Star(p, w / 2, h / 2 + 0.02 * s, 0.36 * s, 0.15 * s);
  Set(p, kWhite, 0.95);
  p.FillPreserve();
  Set(p, Mix(c, kBlack, 0.55));
  p.SetLineWidth(std::max(1.0, 0.045 * s));
  p.SetLineJoin(LineJoin::Round);
  p.Stroke();
}

// The layout is in sixths: on a yard 6 units wide the court runs from 1 to 5 and the places are
// centred on 2 and 4. The corner marks sit at 0.5 and 5.5, the middle of the border. Lines and
// radii come from the shorter side, so circles stay round.
void Yard(Painter& p, double w, double h, Rgb c, Shape shape) {
  const double s = std::min(w, h);
  const double lw = std::max(1.5, 0.012 * s);
  p.Rectangle(0, 0, w, h);
  VerticalGradient(p, 0, h, Mix(c, kWhite, 0.12), Mix(c, kBlack, 0.1));
  p.Fill();
  p.Rectangle(lw / 2, lw / 2, w - lw, h - lw);
  Set(p, Mix(c, kBlack, 0.4));
  p.SetLineWidth(lw);
  p.Stroke();
  // The white court, a little raised, with the four places the pieces wait on.
  RoundedRect(p, w / 6, h / 6 + 0.012 * s, w * 2 / 3, h * 2 / 3, 0.07 * s);
  Set(p, Mix(c, kBlack, 0.35), 0.6);
  p.Fill();
  RoundedRect(p, w / 6, h / 6, w * 2 / 3, h * 2 / 3, 0.07 * s);
  Set(p, kWhite);
  p.Fill();
  for (double fx : {1.0 / 3, 2.0 / 3})
    for (double fy : {1.0 / 3, 2.0 / 3}) {
      Circle(p, w * fx, h * fy, 0.095 * s);
      Set(p, Mix(c, kWhite, 0.62));
      p.FillPreserve();
      Set(p, Mix(c, kBlack, 0.05));
      p.SetLineWidth(std::max(1.0, 0.016 * s));
      p.Stroke();
    }
  // The colour's shape in each corner of the coloured border.
  for (double fx : {1.0 / 12, 11.0 / 12})
    for (double fy : {1.0 / 12, 11.0 / 12}) SolidMark(p, shape, w * fx, h * fy, 0.052 * s);
}

void Piece(Painter& p, double w, double h, Rgb c, Shape shape) {
  const double s = std::min(w, h);
  const double cx = w / 2, cy = h / 2 - 0.03 * s;
  const double outer = 0.45 * s;
  // Shadow, white rim, coloured crown and a highlight.
  p.Save();
  // The circle is laid down while the scale is on, which makes it an ellipse 0.9 as high as it is
  // wide. Restoring before the fill drops the scale but not the path already built.
  p.Translate(cx, cy + 0.06 * s);
  p.Scale(1, 0.9);
  Circle(p, 0, 0, outer);
  p.Restore();
  Set(p, kBlack, 0.3);
  p.Fill();
  Circle(p, cx, cy, outer);
  Set(p, kWhite);
  p.FillPreserve();
  Set(p, Mix(c, kBlack, 0.6));
  p.SetLineWidth(std::max(1.0, 0.06 * s));
  p.Stroke();
  Circle(p, cx, cy, 0.31 * s);
  // The inner circle is moved up and to the left, which puts the highlight there. The plain colour
  // comes at 60 % and the rim is darker; the outer radius of 0.32 s is just over the crown's 0.31
  // s.
  p.SetGradient(
      Radial(cx - 0.1 * s, cy - 0.12 * s, 0.02 * s, cx, cy, 0.32 * s,
             {Stop(0, Mix(c, kWhite, 0.4)), Stop(0.6, c), Stop(1, Mix(c, kBlack, 0.15))}));
  p.FillPreserve();
  Set(p, Mix(c, kBlack, 0.45));
  p.SetLineWidth(std::max(0.8, 0.035 * s));
  p.Stroke();
  // An outline and not a solid mark, so that the crown's colour shows through. With its edge the
  // circle reaches about 0.23 s from the centre, inside the crown.
  OutlineMark(p, shape, cx, cy, 0.21 * s);
}

// The ring round an offered piece: a broad light band between two dark ones, so that it
// stands out on light cells, coloured start cells and the yards' spots alike, in grey too.
void Ring(Painter& p, double w, double h, Rgb c) {
  const double s = std::min(w, h);
  const Rgb gold = Tint({1.0, 0.86, 0.3}, c);
  // Three strokes follow one circle, widest first, as each narrower one must lie on top. Dark
  // covers 0.27 s to 0.49 s from the centre, white 0.32 s to 0.44 s and gold 0.355 s to 0.405 s.
  // The middle stays clear for the piece.
  Circle(p, w / 2, h / 2, 0.38 * s);
  Set(p, kMarkInk);
  p.SetLineWidth(0.22 * s);
  p.Stroke();
  Circle(p, w / 2, h / 2, 0.38 * s);
  Set(p, kWhite);
  p.SetLineWidth(0.12 * s);
  p.Stroke();
  Circle(p, w / 2, h / 2, 0.38 * s);
  Set(p, gold);
  p.SetLineWidth(0.05 * s);
  p.Stroke();
}

void Dice(Painter& p, double w, double h, Rgb c, int face) {
  const double s = std::min(w, h);
  const double m = 0.05 * s;
  // A centred square of 0.9 s. The margin of 0.05 s holds the shadow, which is 0.04 s lower.
  const double x = (w - s) / 2 + m, y = (h - s) / 2 + m, side = s - 2 * m;
  RoundedRect(p, x, y + 0.04 * s, side, side, 0.2 * side);
  Set(p, kBlack, 0.3);
  p.Fill();
  RoundedRect(p, x, y, side, side, 0.2 * side);
  VerticalGradient(p, y, y + side, c, Mix(c, {0.75, 0.77, 0.83}, 0.5));
  p.FillPreserve();
  Set(p, {0.3, 0.32, 0.38});
  p.SetLineWidth(std::max(1.0, 0.045 * s));
  p.Stroke();
  const double lo = x + 0.27 * side, mid = x + 0.5 * side, hi = x + 0.73 * side;
  const double ylo = y + 0.27 * side, ymid = y + 0.5 * side, yhi = y + 0.73 * side;
  struct Pip {
    double x, y;
  };
  Pip pips[6];
  int n = 0;
  // The pips build up: odd faces have the middle one, 2 and up add one diagonal, 4 and up the
  // other, and 6 the middles of the two sides. Face 5 is 1 + 2 + 2 and face 6 is 2 + 2 + 2, which
  // fills the array; face 0 adds none and stays blank.
  if (face == 1 || face == 3 || face == 5) pips[n++] = {mid, ymid};
  if (face >= 2) {
    pips[n++] = {hi, ylo};
    pips[n++] = {lo, yhi};
  }
  if (face >= 4) {
    pips[n++] = {lo, ylo};
    pips[n++] = {hi, yhi};
  }
  if (face == 6) {
    pips[n++] = {lo, ymid};
    pips[n++] = {hi, ymid};
  }
  // A one is a single larger red pip; other faces have small dark ones.
  const double r = (face == 1 ? 0.12 : 0.09) * side;
  for (int i = 0; i < n; ++i) {
    Circle(p, pips[i].x, pips[i].y, r);
    Set(p, face == 1 ? Rgb{0.8, 0.12, 0.15} : Rgb{0.12, 0.12, 0.16});
    p.Fill();
  }
}

void DiceSpot(Painter& p, double w, double h, Rgb c) {
  const double s = std::min(w, h);
  // Insets use the shorter side in both directions, so the border is equally wide all round even
  // when the spot is not square.
  RoundedRect(p, 0.03 * s, 0.03 * s, w - 0.06 * s, h - 0.06 * s, 0.22 * s);
  Set(p, c);
  p.Fill();
  RoundedRect(p, 0.12 * s, 0.12 * s, w - 0.24 * s, h - 0.24 * s, 0.16 * s);
  Set(p, kWhite, 0.75);
  p.SetLineWidth(std::max(1.0, 0.035 * s));
  p.SetDash({0.08 * s, 0.05 * s}, 0);
  p.Stroke();
  // The dash pattern stays set on the painter after the stroke, so it is cleared for whatever is
  // drawn next.
  p.SetDash({}, 0);
}

void TurnPanel(Painter& p, double w, double h, Rgb c) {
  // Line and corners follow the height alone, so a wider panel keeps the same ends.
  const double lw = std::max(1.5, 0.05 * h);
  RoundedRect(p, lw / 2, lw / 2, w - lw, h - lw, 0.3 * h);
  Set(p, c);
  p.FillPreserve();
  Set(p, kWhite, 0.9);
  p.SetLineWidth(lw);
  p.Stroke();
}

void Banner(Painter& p, double w, double h, Rgb c, Shape shape) {
  const double lw = std::max(1.5, 0.05 * h);
  const double r = 0.32 * h;
  // The dark body shows as a lip under the face. At h = 100 the line is 5: the body ends at 97.5,
  // the face at 91.5 and its outline at 94, which leaves 3.5 of dark below.
  RoundedRect(p, lw / 2, lw / 2 + 0.05 * h, w - lw, h - lw - 0.05 * h, r);
  Set(p, Mix(c, kBlack, 0.45));
  p.Fill();
  RoundedRect(p, lw / 2, lw / 2, w - lw, h - lw - 0.06 * h, r);
  VerticalGradient(p, 0, h, Mix(c, kWhite, 0.22), Mix(c, kBlack, 0.1));
  p.FillPreserve();
  Set(p, Mix(c, kBlack, 0.4));
  p.SetLineWidth(lw);
  p.Stroke();
  // A faint sheen on the upper part; its corner radius is half its height, so the ends are half
  // circles.
  RoundedRect(p, 0.08 * h, 0.1 * h, w - 0.16 * h, 0.32 * h, 0.16 * h);
  Set(p, kWhite, 0.18);
  p.Fill();
  // The colour's shape at both ends, either side of the name.
  const double my = (h - 0.06 * h) / 2;
  // `my` is 0.47 h, the middle of the raised face and not of the whole picture, which includes the
  // lip.
  SolidMark(p, shape, 0.24 * h, my, 0.12 * h);
  SolidMark(p, shape, w - 0.24 * h, my, 0.12 * h);
}

void Panel(Painter& p, double w, double h, Rgb c) {
  const double s = std::min(w, h);
  // The floor of 2 pixels applies while the shorter side is under 250.
  const double lw = std::max(2.0, 0.008 * s);
  RoundedRect(p, lw / 2, lw / 2, w - lw, h - lw, 0.06 * s);
  VerticalGradient(p, 0, h, c, Mix(c, {0.85, 0.88, 0.95}, 0.5));
  p.FillPreserve();
  // A fixed grey: the picture's colour changes the fill but not this outline.
  Set(p, {0.55, 0.58, 0.68});
  p.SetLineWidth(lw);
  p.Stroke();
}

// A raised pill in `base`, darker along its bottom edge.
void Pill(Painter& p, double w, double h, Rgb base) {
  const double r = 0.3 * h;
  // This darker layer reaches down to h while the face above it ends at 0.9 h, so the last tenth
  // shows as the button's thickness.
  RoundedRect(p, 0, 0.08 * h, w, 0.92 * h, r);
  Set(p, Mix(base, kBlack, 0.35));
  p.Fill();
  RoundedRect(p, 0, 0, w, 0.9 * h, r);
  VerticalGradient(p, 0, 0.9 * h, Mix(base, kWhite, 0.3), base);
  p.FillPreserve();
  Set(p, Mix(base, kBlack, 0.45));
  p.SetLineWidth(std::max(1.0, 0.035 * h));
  p.Stroke();
}

void RoundIcon(Painter& p, double w, double h, Rgb c, Icon icon) {
  const double s = std::min(w, h);
  const double cx = w / 2, cy = h / 2;
  Circle(p, cx, cy + 0.03 * s, 0.46 * s);
  Set(p, kBlack, 0.3);
  p.Fill();
  Circle(p, cx, cy, 0.45 * s);
  VerticalGradient(p, 0, h, Tint({0.99, 0.99, 1.0}, c), Tint({0.84, 0.87, 0.94}, c));
  p.FillPreserve();
  Set(p, {0.3, 0.34, 0.44});
  p.SetLineWidth(std::max(1.0, 0.04 * s));
  p.Stroke();
  // The icon is given the top left corner and the side of a square. Its corners lie about 0.42 s
  // from the centre, inside the disc's 0.45 s.
  icon(p, kInk, cx - 0.3 * s, cy - 0.3 * s, 0.6 * s);
}

void Toggle(Painter& p, double w, double h, Rgb c, Icon icon, bool on) {
  const double s = std::min(w, h);
  const double x = (w - s) / 2 + 0.04 * s, y = (h - s) / 2 + 0.04 * s, side = 0.92 * s;
  RoundedRect(p, x, y + 0.03 * s, side, side, 0.22 * side);
  Set(p, kBlack, 0.25);
  p.Fill();
  RoundedRect(p, x, y, side, side, 0.22 * side);
  // The state sets the base colour before the tint: light blue for on, grey for off.
  const Rgb base = Tint(on ? Rgb{0.78, 0.9, 1.0} : Rgb{0.86, 0.86, 0.88}, c);
  VerticalGradient(p, y, y + side, Mix(base, kWhite, 0.3), base);
  p.FillPreserve();
  Set(p, {0.32, 0.4, 0.55});
  p.SetLineWidth(std::max(1.0, 0.03 * s));
  p.Stroke();
  // Switched off, the icon is greyed and struck through.
  icon(p, on ? kInk : Rgb{0.5, 0.5, 0.55}, x + 0.18 * side, y + 0.18 * side, 0.64 * side);
  // Drawn after the icon to lie over it, and longer: it spans 0.14 to 0.86 of the side where the
  // icon spans 0.18 to 0.82.
  if (!on) Slash(p, x + 0.14 * side, y + 0.14 * side, 0.72 * side);
}

void Medal(Painter& p, double w, double h, Rgb c, int place) {
  const double s = std::min(w, h);
  // Places other than 1 and 2 are bronze.
  const Rgb metal = Tint(place == 1   ? Rgb{1.0, 0.8, 0.2}
                         : place == 2 ? Rgb{0.8, 0.82, 0.87}
                                      : Rgb{0.82, 0.52, 0.27},
                         c);
  // The disc sits 0.1 s below the middle to leave room for the ribbon above it.
  const double cx = w / 2, cy = h / 2 + 0.1 * s, r = 0.32 * s;
  // Ribbon: two bands meeting behind the medal.
  const Rgb bands[2] = {{0.85, 0.2, 0.25}, {0.2, 0.4, 0.85}};
  for (int side = 0; side < 2; ++side) {
    // `dir` mirrors one band into the other. Their lower ends cross the centre line by 0.08 s, so
    // the bands overlap there, and the disc painted afterwards hides those ends.
    const double dir = side == 0 ? -1 : 1;
    p.MoveTo(cx + dir * 0.3 * s, h / 2 - 0.48 * s);
    p.LineTo(cx + dir * 0.1 * s, h / 2 - 0.48 * s);
    p.LineTo(cx - dir * 0.08 * s, cy - 0.1 * s);
    p.LineTo(cx + dir * 0.12 * s, cy - 0.1 * s);
    p.ClosePath();
    Set(p, bands[side]);
    p.Fill();
  }
  Circle(p, cx, cy + 0.025 * s, r);
  Set(p, kBlack, 0.3);
  p.Fill();
  Circle(p, cx, cy, r);
  p.SetGradient(Radial(cx - 0.3 * r, cy - 0.3 * r, 0.1 * r, cx, cy, r,
                       {Stop(0, Mix(metal, kWhite, 0.5)), Stop(1, Mix(metal, kBlack, 0.25))}));
  p.FillPreserve();
  Set(p, Mix(metal, kBlack, 0.5));
  p.SetLineWidth(std::max(1.0, 0.03 * s));
  p.Stroke();
  Circle(p, cx, cy, 0.78 * r);
  Set(p, Mix(metal, kBlack, 0.35), 0.8);
  p.SetLineWidth(std::max(1.0, 0.02 * s));
  p.Stroke();
  const std::string number = std::to_string(place);
  p.SetFont("DejaVu Sans", true, 0.9 * r);
  const TextBox e = p.MeasureText(number);
  Set(p, Mix(metal, kBlack, 0.6));
  // Centres the box of the digit itself by taking out its offset from the pen. For a box 20 by 30
  // at offset (2, -30) the pen goes to (cx - 12, cy + 15), and the digit covers cx - 10 to cx + 10
  // and cy - 15 to cy + 15.
  p.FillText(number, cx - e.width / 2 - e.x, cy - e.height / 2 - e.y);
}

void Puff(Painter& p, double w, double h, Rgb c) {
  const double s = std::min(w, h);
  const double cx = w / 2, cy = h / 2;
  p.SetGradient(Radial(cx, cy, 0, cx, cy, 0.4 * s, {Stop(0, c, 0.8), Stop(1, c, 0)}));
  Cover(p, w, h);
  for (int i = 0; i < 8; ++i) {
    // Eight dots 45 degrees apart, turned by 0.3 radians so that none lies straight across or
    // straight up. They reach 0.43 s from the centre and so stay inside the picture.
    const double a = i * kPi / 4 + 0.3;
    Circle(p, cx + 0.36 * s * std::cos(a), cy + 0.36 * s * std::sin(a), 0.07 * s);
    Set(p, Mix(c, kWhite, 0.35), 0.9);
    p.Fill();
  }
}

void Glow(Painter& p, double w, double h, Rgb c) {
  const double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2;
  // The glow is fully clear at half the shorter side, so the square edge of the picture does not
  // show.
  p.SetGradient(Radial(cx, cy, 0, cx, cy, r, {Stop(0, c), Stop(0.45, c, 0.7), Stop(1, c, 0)}));
  Cover(p, w, h);
}

// The advertising network's test creatives: a strip along the bottom, a full-screen card
// and the card's close button, an X in a circle.
void AdvertStrip(Painter& p, double w, double h, Rgb c) {
  VerticalGradient(p, 0, h, Mix(c, kWhite, 0.35), c);
  Cover(p, w, h);
  const double lw = std::max(1.0, 0.04 * h);
  p.Rectangle(0, 0, w, lw);
  Set(p, Mix(c, kBlack, 0.45));
  p.Fill();
}

// DrawReviewCard draws with this too, so a change here alters both cards.
void AdvertCard(Painter& p, double w, double h, Rgb c) {
  const double s = std::min(w, h);
  const double lw = std::max(2.0, 0.01 * s);
  RoundedRect(p, lw / 2, lw / 2, w - lw, h - lw, 0.05 * s);
  VerticalGradient(p, 0, h, Mix(c, kWhite, 0.6), c);
  p.FillPreserve();
  Set(p, Mix(c, kBlack, 0.4));
  p.SetLineWidth(lw);
  p.Stroke();
}

void AdvertClose(Painter& p, double w, double h, Rgb c) {
  const double s = std::min(w, h);
  const double cx = w / 2, cy = h / 2;
  Circle(p, cx, cy, 0.46 * s);
  Set(p, Mix(c, kBlack, 0.1));
  p.FillPreserve();
  Set(p, kWhite);
  p.SetLineWidth(std::max(1.0, 0.06 * s));
  p.Stroke();
  const double arm = 0.18 * s;
  p.MoveTo(cx - arm, cy - arm);
  p.LineTo(cx + arm, cy + arm);
  // The second MoveTo starts a separate line, so one stroke draws both arms without joining them.
  p.MoveTo(cx + arm, cy - arm);
  p.LineTo(cx - arm, cy + arm);
  p.SetLineWidth(std::max(1.5, 0.09 * s));
  p.SetLineCap(LineCap::Round);
  p.Stroke();
}

Rgb Ink(const Picture& a) { return FromColor(a.color); }

}  // namespace

// These functions fit the Drawing signature, so that a PictureTable can hold them. They unpack the
// Picture and decide what its variant means: a Shape, a die's face, or nothing.
void DrawBoard(Painter& p, const Picture& a) { Board(p, a.w, a.h, Ink(a), a.style); }
void DrawAppIcon(Painter& p, const Picture& a) { AppIcon(p, a.w, a.h, Ink(a), a.style); }
void DrawCell(Painter& p, const Picture& a) { Cell(p, a.w, a.h, Ink(a), ShapeOf(a.variant)); }
void DrawSafeCell(Painter& p, const Picture& a) { SafeCell(p, a.w, a.h, Ink(a)); }
void DrawYard(Painter& p, const Picture& a) { Yard(p, a.w, a.h, Ink(a), ShapeOf(a.variant)); }
void DrawPiece(Painter& p, const Picture& a) { Piece(p, a.w, a.h, Ink(a), ShapeOf(a.variant)); }
void DrawRing(Painter& p, const Picture& a) { Ring(p, a.w, a.h, Ink(a)); }
// The variant goes through as the face itself, not through ShapeOf, which would turn 5 and 6 into
// None.
void DrawDice(Painter& p, const Picture& a) { Dice(p, a.w, a.h, Ink(a), a.variant); }
void DrawDiceSpot(Painter& p, const Picture& a) { DiceSpot(p, a.w, a.h, Ink(a)); }
void DrawTurnPanel(Painter& p, const Picture& a) { TurnPanel(p, a.w, a.h, Ink(a)); }
void DrawBanner(Painter& p, const Picture& a) { Banner(p, a.w, a.h, Ink(a), ShapeOf(a.variant)); }
void DrawPanel(Painter& p, const Picture& a) { Panel(p, a.w, a.h, Ink(a)); }
void DrawButton(Painter& p, const Picture& a) {
  // The gold is the button's own; the picture's colour just tints it, unlike a cell, which is
  // painted in that colour.
  Pill(p, a.w, a.h, Tint({1.0, 0.77, 0.26}, Ink(a)));
}
void DrawRewardButton(Painter& p, const Picture& a) {
  Pill(p, a.w, a.h, Tint({0.36, 0.8, 0.45}, Ink(a)));
}
void DrawSettingsButton(Painter& p, const Picture& a) { RoundIcon(p, a.w, a.h, Ink(a), Gear); }
void DrawBackButton(Painter& p, const Picture& a) { RoundIcon(p, a.w, a.h, Ink(a), BackArrow); }
// On and off are two pictures, as a Drawing is told no state: a switch changes by showing the
// picture of the other name.
void DrawSoundOn(Painter& p, const Picture& a) { Toggle(p, a.w, a.h, Ink(a), Speaker, true); }
void DrawSoundOff(Painter& p, const Picture& a) { Toggle(p, a.w, a.h, Ink(a), Speaker, false); }
void DrawMusicOn(Painter& p, const Picture& a) { Toggle(p, a.w, a.h, Ink(a), Note, true); }
void DrawMusicOff(Painter& p, const Picture& a) { Toggle(p, a.w, a.h, Ink(a), Note, false); }
void DrawGoldMedal(Painter& p, const Picture& a) { Medal(p, a.w, a.h, Ink(a), 1); }
void DrawSilverMedal(Painter& p, const Picture& a) { Medal(p, a.w, a.h, Ink(a), 2); }
void DrawBronzeMedal(Painter& p, const Picture& a) { Medal(p, a.w, a.h, Ink(a), 3); }
void DrawPuff(Painter& p, const Picture& a) { Puff(p, a.w, a.h, Ink(a)); }
void DrawReviewCard(Painter& p, const Picture& a) { AdvertCard(p, a.w, a.h, Ink(a)); }
void DrawRatingStar(Painter& p, const Picture& a) {
  const double s = std::min(a.w, a.h);
  Star(p, a.w / 2, a.h / 2 + 0.04 * s, 0.48 * s, 0.2 * s);
  Set(p, Tint({1.0, 0.78, 0.2}, Ink(a)));
  p.FillPreserve();
  Set(p, Mix(Tint({1.0, 0.78, 0.2}, Ink(a)), kBlack, 0.45));
  p.SetLineWidth(std::max(1.0, 0.04 * s));
  p.SetLineJoin(LineJoin::Round);
  p.Stroke();
}

// Builds a new table per call, which ArtStyle uses as its starting value, so content adds its
// drawings beside these. The lambdas capture nothing, which is what lets them convert to the plain
// function pointers of Drawing.
PictureTable EnginePictures() {
  return {
      {"background", [](Painter& p, const Picture& a) { Background(p, a.w, a.h, Ink(a)); }},
      {"glow", [](Painter& p, const Picture& a) { Glow(p, a.w, a.h, Ink(a)); }},
      {"board_frame", [](Painter& p, const Picture& a) { BoardFrame(p, a.w, a.h, Ink(a)); }},
      {"advert_strip", [](Painter& p, const Picture& a) { AdvertStrip(p, a.w, a.h, Ink(a)); }},
      {"advert_card", [](Painter& p, const Picture& a) { AdvertCard(p, a.w, a.h, Ink(a)); }},
      {"advert_close", [](Painter& p, const Picture& a) { AdvertClose(p, a.w, a.h, Ink(a)); }},
  };
}

void DrawPicture(Painter& p, std::string_view name, double w, double h, Color color, int variant,
                 const ArtStyle& style) {
  // Holds a reference to `style`, so it must not outlive this call; a drawing should not keep it.
  const Picture picture{w, h, color, variant, style};
  // The table's std::less<> comparator lets a string_view be looked up without making a
  // std::string.
  const auto it = style.pictures.find(name);
  if (it != style.pictures.end()) return it->second(p, picture);
  p.Rectangle(0, 0, w, h);
  Set(p, Ink(picture));
  p.Fill();
}

}  // namespace platform::art
