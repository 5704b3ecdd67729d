// Drawing of every picture the game shows: board, yards, cells, pieces, dice, banners,
// panels, buttons, icons and the test adverts, each sized to the pixels it covers; a
// colour's pictures also carry its shape, drawn light on dark so that it reads in grey.
#include "platform/sdl/Art.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

#include "platform/Graphics.h"

namespace platform::sdl {

namespace {

constexpr double kPi = std::numbers::pi;

struct Rgb {
  double r = 1, g = 1, b = 1;
};

Rgb FromColor(Color c) { return {c.r, c.g, c.b}; }
Rgb Mix(Rgb a, Rgb b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
Rgb Tint(Rgb base, Rgb by) { return {base.r * by.r, base.g * by.g, base.b * by.b}; }
constexpr Rgb kWhite{1, 1, 1};
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kInk{0.17, 0.2, 0.29};

void Set(cairo_t* cr, Rgb c, double a = 1) { cairo_set_source_rgba(cr, c.r, c.g, c.b, a); }

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  r = std::max(0.0, std::min(r, std::min(w, h) / 2));
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
  cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
  cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
  cairo_close_path(cr);
}

void Circle(cairo_t* cr, double x, double y, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x, y, r, 0, 2 * kPi);
}

void VerticalGradient(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom, double a = 1) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, a);
  cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, a);
  cairo_set_source(cr, p);
  cairo_pattern_destroy(p);
}

void Star(cairo_t* cr, double cx, double cy, double outer, double inner) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < 10; ++i) {
    const double r = i % 2 == 0 ? outer : inner;
    const double a = -kPi / 2 + i * kPi / 5;
    if (i == 0)
      cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    else
      cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
}

// The outline of `shape` centred on (cx, cy), about as large as a circle of radius r.
void ShapePath(cairo_t* cr, Shape shape, double cx, double cy, double r) {
  cairo_new_sub_path(cr);
  switch (shape) {
    case Shape::Circle:
      cairo_arc(cr, cx, cy, 0.86 * r, 0, 2 * kPi);
      break;
    case Shape::Triangle: {
      // Pointing up, lowered a little so that it looks centred.
      const double y = cy + 0.12 * r;
      cairo_move_to(cr, cx, y - 1.08 * r);
      cairo_line_to(cr, cx + 0.94 * r, y + 0.54 * r);
      cairo_line_to(cr, cx - 0.94 * r, y + 0.54 * r);
      break;
    }
    case Shape::Square:
      cairo_rectangle(cr, cx - 0.76 * r, cy - 0.76 * r, 1.52 * r, 1.52 * r);
      break;
    case Shape::Diamond:
      cairo_move_to(cr, cx, cy - 1.05 * r);
      cairo_line_to(cr, cx + 0.8 * r, cy);
      cairo_line_to(cr, cx, cy + 1.05 * r);
      cairo_line_to(cr, cx - 0.8 * r, cy);
      break;
    case Shape::None:
      return;
  }
  cairo_close_path(cr);
}

Shape ShapeOf(int variant) {
  return variant >= 1 && variant <= 4 ? static_cast<Shape>(variant) : Shape::None;
}

constexpr Rgb kMarkInk{0.06, 0.06, 0.1};

// A colour's shape, white with a dark edge: stands out on every colour, and in grey.
void SolidMark(cairo_t* cr, Shape shape, double cx, double cy, double r) {
  if (shape == Shape::None) return;
  cairo_save(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  ShapePath(cr, shape, cx, cy, r);
  Set(cr, kMarkInk);
  cairo_set_line_width(cr, 0.36 * r);
  cairo_stroke_preserve(cr);
  Set(cr, kWhite);
  cairo_fill(cr);
  cairo_restore(cr);
}

// A colour's shape as a white line edged in dark, leaving what lies inside it showing.
void OutlineMark(cairo_t* cr, Shape shape, double cx, double cy, double r) {
  if (shape == Shape::None) return;
  cairo_save(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  ShapePath(cr, shape, cx, cy, r);
  Set(cr, kMarkInk);
  cairo_set_line_width(cr, 0.5 * r);
  cairo_stroke_preserve(cr);
  Set(cr, kWhite);
  cairo_set_line_width(cr, 0.24 * r);
  cairo_stroke(cr);
  cairo_restore(cr);
}

std::string Hex(Rgb c) {
  auto byte = [](double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", byte(c.r), byte(c.g), byte(c.b));
  return text;
}

// Renders SVG text (drawn on a 100 x 100 view box) into the square (x, y, size).
void Svg(cairo_t* cr, const std::string& body, double x, double y, double size) {
  const std::string doc =
      "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 100 100'>" + body + "</svg>";
  GError* error = nullptr;
  RsvgHandle* handle =
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(doc.data()), doc.size(), &error);
  if (!handle) {
    if (error) g_error_free(error);
    return;
  }
  const RsvgRectangle viewport{x, y, size, size};
  if (!rsvg_handle_render_document(handle, cr, &viewport, &error) && error) g_error_free(error);
  g_object_unref(handle);
}

std::string GearSvg(Rgb ink) {
  const std::string c = Hex(ink);
  // Teeth are dashes of a thick circle; the body is a ring round the hole.
  return "<circle cx='50' cy='50' r='33' fill='none' stroke='" + c +
         "' stroke-width='13' stroke-dasharray='12.96 12.96'/>"
         "<circle cx='50' cy='50' r='21' fill='none' stroke='" +
         c + "' stroke-width='16'/>";
}

std::string BackArrowSvg(Rgb ink) {
  return "<path d='M60 22 L32 50 L60 78' fill='none' stroke='" + Hex(ink) +
         "' stroke-width='12' stroke-linecap='round' stroke-linejoin='round'/>";
}

std::string SpeakerSvg(Rgb ink) {
  const std::string c = Hex(ink);
  return "<path d='M16 38 H32 L52 20 V80 L32 62 H16 Z' fill='" + c + "' stroke='" + c +
         "' stroke-width='4' stroke-linejoin='round'/>"
         "<path d='M63 36 Q72 50 63 64' fill='none' stroke='" +
         c +
         "' stroke-width='7' stroke-linecap='round'/>"
         "<path d='M72 25 Q88 50 72 75' fill='none' stroke='" +
         c + "' stroke-width='7' stroke-linecap='round'/>";
}

std::string NoteSvg(Rgb ink) {
  const std::string c = Hex(ink);
  return "<ellipse cx='32' cy='72' rx='12' ry='9' fill='" + c +
         "'/><ellipse cx='70' cy='64' rx='12' ry='9' fill='" + c +
         "'/><rect x='38' y='28' width='7' height='44' fill='" + c +
         "'/><rect x='76' y='20' width='7' height='44' fill='" + c +
         "'/><path d='M38 28 L83 18 V31 L38 41 Z' fill='" + c + "'/>";
}

std::string SlashSvg() {
  return "<line x1='18' y1='82' x2='82' y2='18' stroke='#ffffff' stroke-width='16' "
         "stroke-linecap='round'/><line x1='18' y1='82' x2='82' y2='18' stroke='#d83a3a' "
         "stroke-width='9' stroke-linecap='round'/>";
}

// --- the pictures --------------------------------------------------------------------------

void Background(cairo_t* cr, double w, double h, Rgb c) {
  VerticalGradient(cr, 0, h, Mix(c, kWhite, 0.12), Mix(c, kBlack, 0.35));
  cairo_paint(cr);
  cairo_pattern_t* glow =
      cairo_pattern_create_radial(w / 2, h * 0.45, 0, w / 2, h * 0.45, std::max(w, h) * 0.6);
  cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 1, 0.10);
  cairo_pattern_add_color_stop_rgba(glow, 1, 1, 1, 1, 0);
  cairo_set_source(cr, glow);
  cairo_paint(cr);
  cairo_pattern_destroy(glow);
}

void Board(cairo_t* cr, double w, double h, Rgb c, const ArtStyle& style) {
  const double cw = w / 15, ch = h / 15;
  cairo_rectangle(cr, 0, 0, w, h);
  Set(cr, c);
  cairo_fill(cr);
  // The finish area: a triangle of each colour pointing at the middle.
  const double x0 = 6 * cw, x1 = 9 * cw, y0 = 6 * ch, y1 = 9 * ch, mx = 7.5 * cw, my = 7.5 * ch;
  const double corners[4][4] = {
      {x0, y0, x0, y1}, {x0, y1, x1, y1}, {x1, y1, x1, y0}, {x1, y0, x0, y0}};
  for (int i = 0; i < 4; ++i) {
    cairo_move_to(cr, corners[i][0], corners[i][1]);
    cairo_line_to(cr, corners[i][2], corners[i][3]);
    cairo_line_to(cr, mx, my);
    cairo_close_path(cr);
    const Rgb tc = FromColor(style.boardCentre[static_cast<size_t>(i)]);
    cairo_pattern_t* p = cairo_pattern_create_radial(mx, my, 0, mx, my, 1.6 * cw);
    const Rgb inner = Mix(tc, kWhite, 0.25);
    cairo_pattern_add_color_stop_rgb(p, 0, inner.r, inner.g, inner.b);
    cairo_pattern_add_color_stop_rgb(p, 1, tc.r, tc.g, tc.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    Set(cr, kWhite, 0.9);
    cairo_set_line_width(cr, std::max(1.0, 0.05 * cw));
    cairo_stroke(cr);
  }
  Star(cr, mx, my, 0.42 * cw, 0.18 * cw);
  Set(cr, kWhite, 0.95);
  cairo_fill(cr);
}

void BoardFrame(cairo_t* cr, double w, double h, Rgb c) {
  // Drawn behind the board, a little larger: a soft shadow and a rim round it.
  const double m = w * (1 - 1 / 1.045) / 2;
  for (int i = 4; i >= 1; --i) {
    const double g = m * 0.22 * i;
    RoundedRect(cr, m - g, m - g + m * 0.45, w - 2 * m + 2 * g, h - 2 * m + 2 * g, m + g);
    Set(cr, kBlack, 0.07);
    cairo_fill(cr);
  }
  RoundedRect(cr, m * 0.25, m * 0.25, w - m * 0.5, h - m * 0.5, m * 1.2);
  VerticalGradient(cr, 0, h, Mix(c, kWhite, 0.15), Mix(c, kBlack, 0.12));
  cairo_fill_preserve(cr);
  Set(cr, Mix(c, kBlack, 0.55));
  cairo_set_line_width(cr, std::max(1.0, m * 0.18));
  cairo_stroke(cr);
}

void Cell(cairo_t* cr, double w, double h, Rgb c, Shape shape = Shape::None) {
  cairo_rectangle(cr, 0, 0, w, h);
  Set(cr, c);
  cairo_fill(cr);
  const double lw = std::max(1.0, 0.03 * w);
  cairo_rectangle(cr, lw / 2, lw / 2, w - lw, h - lw);
  Set(cr, Mix(c, kBlack, 0.5), 0.55);
  cairo_set_line_width(cr, lw);
  cairo_stroke(cr);
  // A home column's cells carry their colour's shape.
  SolidMark(cr, shape, w / 2, h / 2, 0.2 * std::min(w, h));
}

void SafeCell(cairo_t* cr, double w, double h, Rgb c) {
  Cell(cr, w, h, c);
  const double s = std::min(w, h);
  Star(cr, w / 2, h / 2 + 0.02 * s, 0.36 * s, 0.15 * s);
  Set(cr, kWhite, 0.95);
  cairo_fill_preserve(cr);
  Set(cr, Mix(c, kBlack, 0.55));
  cairo_set_line_width(cr, std::max(1.0, 0.045 * s));
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

void Yard(cairo_t* cr, double w, double h, Rgb c, Shape shape) {
  const double s = std::min(w, h);
  const double lw = std::max(1.5, 0.012 * s);
  cairo_rectangle(cr, 0, 0, w, h);
  VerticalGradient(cr, 0, h, Mix(c, kWhite, 0.12), Mix(c, kBlack, 0.1));
  cairo_fill(cr);
  cairo_rectangle(cr, lw / 2, lw / 2, w - lw, h - lw);
  Set(cr, Mix(c, kBlack, 0.4));
  cairo_set_line_width(cr, lw);
  cairo_stroke(cr);
  // The white court, a little raised, with the four places the pieces wait on.
  RoundedRect(cr, w / 6, h / 6 + 0.012 * s, w * 2 / 3, h * 2 / 3, 0.07 * s);
  Set(cr, Mix(c, kBlack, 0.35), 0.6);
  cairo_fill(cr);
  RoundedRect(cr, w / 6, h / 6, w * 2 / 3, h * 2 / 3, 0.07 * s);
  Set(cr, kWhite);
  cairo_fill(cr);
  for (double fx : {1.0 / 3, 2.0 / 3})
    for (double fy : {1.0 / 3, 2.0 / 3}) {
      Circle(cr, w * fx, h * fy, 0.095 * s);
      Set(cr, Mix(c, kWhite, 0.62));
      cairo_fill_preserve(cr);
      Set(cr, Mix(c, kBlack, 0.05));
      cairo_set_line_width(cr, std::max(1.0, 0.016 * s));
      cairo_stroke(cr);
    }
  // The colour's shape in each corner of the coloured border.
  for (double fx : {1.0 / 12, 11.0 / 12})
    for (double fy : {1.0 / 12, 11.0 / 12}) SolidMark(cr, shape, w * fx, h * fy, 0.052 * s);
}

void Piece(cairo_t* cr, double w, double h, Rgb c, Shape shape) {
  const double s = std::min(w, h);
  const double cx = w / 2, cy = h / 2 - 0.03 * s;
  const double outer = 0.45 * s;
  // Shadow, white rim, coloured crown and a highlight.
  cairo_save(cr);
  cairo_translate(cr, cx, cy + 0.06 * s);
  cairo_scale(cr, 1, 0.9);
  Circle(cr, 0, 0, outer);
  cairo_restore(cr);
  Set(cr, kBlack, 0.3);
  cairo_fill(cr);
  Circle(cr, cx, cy, outer);
  Set(cr, kWhite);
  cairo_fill_preserve(cr);
  Set(cr, Mix(c, kBlack, 0.6));
  cairo_set_line_width(cr, std::max(1.0, 0.06 * s));
  cairo_stroke(cr);
  Circle(cr, cx, cy, 0.31 * s);
  cairo_pattern_t* p =
      cairo_pattern_create_radial(cx - 0.1 * s, cy - 0.12 * s, 0.02 * s, cx, cy, 0.32 * s);
  const Rgb light = Mix(c, kWhite, 0.4), dark = Mix(c, kBlack, 0.15);
  cairo_pattern_add_color_stop_rgb(p, 0, light.r, light.g, light.b);
  cairo_pattern_add_color_stop_rgb(p, 0.6, c.r, c.g, c.b);
  cairo_pattern_add_color_stop_rgb(p, 1, dark.r, dark.g, dark.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  Set(cr, Mix(c, kBlack, 0.45));
  cairo_set_line_width(cr, std::max(0.8, 0.035 * s));
  cairo_stroke(cr);
  OutlineMark(cr, shape, cx, cy, 0.21 * s);
}

// The ring round an offered piece: a broad light band between two dark ones, so that it
// stands out on light cells, coloured start cells and the yards' spots alike, in grey too.
void Ring(cairo_t* cr, double w, double h, Rgb c) {
  const double s = std::min(w, h);
  const Rgb gold = Tint({1.0, 0.86, 0.3}, c);
  Circle(cr, w / 2, h / 2, 0.38 * s);
  Set(cr, kMarkInk);
  cairo_set_line_width(cr, 0.22 * s);
  cairo_stroke(cr);
  Circle(cr, w / 2, h / 2, 0.38 * s);
  Set(cr, kWhite);
  cairo_set_line_width(cr, 0.12 * s);
  cairo_stroke(cr);
  Circle(cr, w / 2, h / 2, 0.38 * s);
  Set(cr, gold);
  cairo_set_line_width(cr, 0.05 * s);
  cairo_stroke(cr);
}

void Dice(cairo_t* cr, double w, double h, Rgb c, int face) {
  const double s = std::min(w, h);
  const double m = 0.05 * s;
  const double x = (w - s) / 2 + m, y = (h - s) / 2 + m, side = s - 2 * m;
  RoundedRect(cr, x, y + 0.04 * s, side, side, 0.2 * side);
  Set(cr, kBlack, 0.3);
  cairo_fill(cr);
  RoundedRect(cr, x, y, side, side, 0.2 * side);
  VerticalGradient(cr, y, y + side, c, Mix(c, {0.75, 0.77, 0.83}, 0.5));
  cairo_fill_preserve(cr);
  Set(cr, {0.3, 0.32, 0.38});
  cairo_set_line_width(cr, std::max(1.0, 0.045 * s));
  cairo_stroke(cr);
  const double lo = x + 0.27 * side, mid = x + 0.5 * side, hi = x + 0.73 * side;
  const double ylo = y + 0.27 * side, ymid = y + 0.5 * side, yhi = y + 0.73 * side;
  struct Pip {
    double x, y;
  };
  Pip pips[6];
  int n = 0;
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
  const double r = (face == 1 ? 0.12 : 0.09) * side;
  for (int i = 0; i < n; ++i) {
    Circle(cr, pips[i].x, pips[i].y, r);
    Set(cr, face == 1 ? Rgb{0.8, 0.12, 0.15} : Rgb{0.12, 0.12, 0.16});
    cairo_fill(cr);
  }
}

void DiceSpot(cairo_t* cr, double w, double h, Rgb c) {
  const double s = std::min(w, h);
  RoundedRect(cr, 0.03 * s, 0.03 * s, w - 0.06 * s, h - 0.06 * s, 0.22 * s);
  Set(cr, c);
  cairo_fill(cr);
  RoundedRect(cr, 0.12 * s, 0.12 * s, w - 0.24 * s, h - 0.24 * s, 0.16 * s);
  Set(cr, kWhite, 0.75);
  cairo_set_line_width(cr, std::max(1.0, 0.035 * s));
  const double dash[] = {0.08 * s, 0.05 * s};
  cairo_set_dash(cr, dash, 2, 0);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
}

void TurnPanel(cairo_t* cr, double w, double h, Rgb c) {
  const double lw = std::max(1.5, 0.05 * h);
  RoundedRect(cr, lw / 2, lw / 2, w - lw, h - lw, 0.3 * h);
  Set(cr, c);
  cairo_fill_preserve(cr);
  Set(cr, kWhite, 0.9);
  cairo_set_line_width(cr, lw);
  cairo_stroke(cr);
}

void Banner(cairo_t* cr, double w, double h, Rgb c, Shape shape) {
  const double lw = std::max(1.5, 0.05 * h);
  const double r = 0.32 * h;
  RoundedRect(cr, lw / 2, lw / 2 + 0.05 * h, w - lw, h - lw - 0.05 * h, r);
  Set(cr, Mix(c, kBlack, 0.45));
  cairo_fill(cr);
  RoundedRect(cr, lw / 2, lw / 2, w - lw, h - lw - 0.06 * h, r);
  VerticalGradient(cr, 0, h, Mix(c, kWhite, 0.22), Mix(c, kBlack, 0.1));
  cairo_fill_preserve(cr);
  Set(cr, Mix(c, kBlack, 0.4));
  cairo_set_line_width(cr, lw);
  cairo_stroke(cr);
  RoundedRect(cr, 0.08 * h, 0.1 * h, w - 0.16 * h, 0.32 * h, 0.16 * h);
  Set(cr, kWhite, 0.18);
  cairo_fill(cr);
  // The colour's shape at both ends, either side of the name.
  const double my = (h - 0.06 * h) / 2;
  SolidMark(cr, shape, 0.3 * h, my, 0.15 * h);
  SolidMark(cr, shape, w - 0.3 * h, my, 0.15 * h);
}

void Panel(cairo_t* cr, double w, double h, Rgb c) {
  const double s = std::min(w, h);
  const double lw = std::max(2.0, 0.008 * s);
  RoundedRect(cr, lw / 2, lw / 2, w - lw, h - lw, 0.06 * s);
  VerticalGradient(cr, 0, h, c, Mix(c, {0.85, 0.88, 0.95}, 0.5));
  cairo_fill_preserve(cr);
  Set(cr, {0.55, 0.58, 0.68});
  cairo_set_line_width(cr, lw);
  cairo_stroke(cr);
}

// A raised pill in `base`, darker along its bottom edge.
void Pill(cairo_t* cr, double w, double h, Rgb base) {
  const double r = 0.3 * h;
  RoundedRect(cr, 0, 0.08 * h, w, 0.92 * h, r);
  Set(cr, Mix(base, kBlack, 0.35));
  cairo_fill(cr);
  RoundedRect(cr, 0, 0, w, 0.9 * h, r);
  VerticalGradient(cr, 0, 0.9 * h, Mix(base, kWhite, 0.3), base);
  cairo_fill_preserve(cr);
  Set(cr, Mix(base, kBlack, 0.45));
  cairo_set_line_width(cr, std::max(1.0, 0.035 * h));
  cairo_stroke(cr);
}

void RoundIcon(cairo_t* cr, double w, double h, Rgb c, const std::string& icon) {
  const double s = std::min(w, h);
  const double cx = w / 2, cy = h / 2;
  Circle(cr, cx, cy + 0.03 * s, 0.46 * s);
  Set(cr, kBlack, 0.3);
  cairo_fill(cr);
  Circle(cr, cx, cy, 0.45 * s);
  VerticalGradient(cr, 0, h, Tint({0.99, 0.99, 1.0}, c), Tint({0.84, 0.87, 0.94}, c));
  cairo_fill_preserve(cr);
  Set(cr, {0.3, 0.34, 0.44});
  cairo_set_line_width(cr, std::max(1.0, 0.04 * s));
  cairo_stroke(cr);
  Svg(cr, icon, cx - 0.3 * s, cy - 0.3 * s, 0.6 * s);
}

void Toggle(cairo_t* cr, double w, double h, Rgb c, const std::string& icon, bool on) {
  const double s = std::min(w, h);
  const double x = (w - s) / 2 + 0.04 * s, y = (h - s) / 2 + 0.04 * s, side = 0.92 * s;
  RoundedRect(cr, x, y + 0.03 * s, side, side, 0.22 * side);
  Set(cr, kBlack, 0.25);
  cairo_fill(cr);
  RoundedRect(cr, x, y, side, side, 0.22 * side);
  const Rgb base = Tint(on ? Rgb{0.78, 0.9, 1.0} : Rgb{0.86, 0.86, 0.88}, c);
  VerticalGradient(cr, y, y + side, Mix(base, kWhite, 0.3), base);
  cairo_fill_preserve(cr);
  Set(cr, {0.32, 0.4, 0.55});
  cairo_set_line_width(cr, std::max(1.0, 0.03 * s));
  cairo_stroke(cr);
  Svg(cr, icon, x + 0.18 * side, y + 0.18 * side, 0.64 * side);
  if (!on) Svg(cr, SlashSvg(), x + 0.14 * side, y + 0.14 * side, 0.72 * side);
}

void Medal(cairo_t* cr, double w, double h, Rgb c, int place) {
  const double s = std::min(w, h);
  const Rgb metal = Tint(place == 1   ? Rgb{1.0, 0.8, 0.2}
                         : place == 2 ? Rgb{0.8, 0.82, 0.87}
                                      : Rgb{0.82, 0.52, 0.27},
                         c);
  const double cx = w / 2, cy = h / 2 + 0.1 * s, r = 0.32 * s;
  // Ribbon: two bands meeting behind the medal.
  const Rgb bands[2] = {{0.85, 0.2, 0.25}, {0.2, 0.4, 0.85}};
  for (int side = 0; side < 2; ++side) {
    const double dir = side == 0 ? -1 : 1;
    cairo_move_to(cr, cx + dir * 0.3 * s, h / 2 - 0.48 * s);
    cairo_line_to(cr, cx + dir * 0.1 * s, h / 2 - 0.48 * s);
    cairo_line_to(cr, cx - dir * 0.08 * s, cy - 0.1 * s);
    cairo_line_to(cr, cx + dir * 0.12 * s, cy - 0.1 * s);
    cairo_close_path(cr);
    Set(cr, bands[side]);
    cairo_fill(cr);
  }
  Circle(cr, cx, cy + 0.025 * s, r);
  Set(cr, kBlack, 0.3);
  cairo_fill(cr);
  Circle(cr, cx, cy, r);
  cairo_pattern_t* p = cairo_pattern_create_radial(cx - 0.3 * r, cy - 0.3 * r, 0.1 * r, cx, cy, r);
  const Rgb light = Mix(metal, kWhite, 0.5), dark = Mix(metal, kBlack, 0.25);
  cairo_pattern_add_color_stop_rgb(p, 0, light.r, light.g, light.b);
  cairo_pattern_add_color_stop_rgb(p, 1, dark.r, dark.g, dark.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  Set(cr, Mix(metal, kBlack, 0.5));
  cairo_set_line_width(cr, std::max(1.0, 0.03 * s));
  cairo_stroke(cr);
  Circle(cr, cx, cy, 0.78 * r);
  Set(cr, Mix(metal, kBlack, 0.35), 0.8);
  cairo_set_line_width(cr, std::max(1.0, 0.02 * s));
  cairo_stroke(cr);
  const std::string number = std::to_string(place);
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, 0.9 * r);
  cairo_text_extents_t e;
  cairo_text_extents(cr, number.c_str(), &e);
  cairo_move_to(cr, cx - e.width / 2 - e.x_bearing, cy - e.height / 2 - e.y_bearing);
  Set(cr, Mix(metal, kBlack, 0.6));
  cairo_show_text(cr, number.c_str());
}

void Puff(cairo_t* cr, double w, double h, Rgb c) {
  const double s = std::min(w, h);
  const double cx = w / 2, cy = h / 2;
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, 0.4 * s);
  cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, 0.8);
  cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
  for (int i = 0; i < 8; ++i) {
    const double a = i * kPi / 4 + 0.3;
    Circle(cr, cx + 0.36 * s * std::cos(a), cy + 0.36 * s * std::sin(a), 0.07 * s);
    Set(cr, Mix(c, kWhite, 0.35), 0.9);
    cairo_fill(cr);
  }
}

void Glow(cairo_t* cr, double w, double h, Rgb c) {
  const double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2;
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, 1);
  cairo_pattern_add_color_stop_rgba(p, 0.45, c.r, c.g, c.b, 0.7);
  cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
}

// The advertising network's test creatives: a strip along the bottom, a full-screen card
// and the card's close button, an X in a circle.
void AdvertStrip(cairo_t* cr, double w, double h, Rgb c) {
  VerticalGradient(cr, 0, h, Mix(c, kWhite, 0.35), c);
  cairo_paint(cr);
  const double lw = std::max(1.0, 0.04 * h);
  cairo_rectangle(cr, 0, 0, w, lw);
  Set(cr, Mix(c, kBlack, 0.45));
  cairo_fill(cr);
}

void AdvertCard(cairo_t* cr, double w, double h, Rgb c) {
  const double s = std::min(w, h);
  const double lw = std::max(2.0, 0.01 * s);
  RoundedRect(cr, lw / 2, lw / 2, w - lw, h - lw, 0.05 * s);
  VerticalGradient(cr, 0, h, Mix(c, kWhite, 0.6), c);
  cairo_fill_preserve(cr);
  Set(cr, Mix(c, kBlack, 0.4));
  cairo_set_line_width(cr, lw);
  cairo_stroke(cr);
}

void AdvertClose(cairo_t* cr, double w, double h, Rgb c) {
  const double s = std::min(w, h);
  const double cx = w / 2, cy = h / 2;
  Circle(cr, cx, cy, 0.46 * s);
  Set(cr, Mix(c, kBlack, 0.1));
  cairo_fill_preserve(cr);
  Set(cr, kWhite);
  cairo_set_line_width(cr, std::max(1.0, 0.06 * s));
  cairo_stroke(cr);
  const double arm = 0.18 * s;
  cairo_move_to(cr, cx - arm, cy - arm);
  cairo_line_to(cr, cx + arm, cy + arm);
  cairo_move_to(cr, cx + arm, cy - arm);
  cairo_line_to(cr, cx - arm, cy + arm);
  cairo_set_line_width(cr, std::max(1.5, 0.09 * s));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

void Draw(cairo_t* cr, std::string_view name, double w, double h, Rgb c, int variant,
          const ArtStyle& style) {
  if (name == "background") return Background(cr, w, h, c);
  if (name == "board") return Board(cr, w, h, c, style);
  if (name == "board_frame") return BoardFrame(cr, w, h, c);
  if (name == "block") return Cell(cr, w, h, c, ShapeOf(variant));
  if (name == "safe_block") return SafeCell(cr, w, h, c);
  if (name == "yard") return Yard(cr, w, h, c, ShapeOf(variant));
  if (name == "piece") return Piece(cr, w, h, c, ShapeOf(variant));
  if (name == "indicator") return Ring(cr, w, h, c);
  if (name == "dice") return Dice(cr, w, h, c, variant);
  if (name == "dice_spot") return DiceSpot(cr, w, h, c);
  if (name == "turn_panel") return TurnPanel(cr, w, h, c);
  if (name == "banner") return Banner(cr, w, h, c, ShapeOf(variant));
  if (name == "panel") return Panel(cr, w, h, c);
  if (name == "button") return Pill(cr, w, h, Tint({1.0, 0.77, 0.26}, c));
  if (name == "reward") return Pill(cr, w, h, Tint({0.36, 0.8, 0.45}, c));
  if (name == "settings") return RoundIcon(cr, w, h, c, GearSvg(kInk));
  if (name == "back") return RoundIcon(cr, w, h, c, BackArrowSvg(kInk));
  if (name == "sfx_on" || name == "sfx_off")
    return Toggle(cr, w, h, c, SpeakerSvg(name == "sfx_on" ? kInk : Rgb{0.5, 0.5, 0.55}),
                  name == "sfx_on");
  if (name == "music_on" || name == "music_off")
    return Toggle(cr, w, h, c, NoteSvg(name == "music_on" ? kInk : Rgb{0.5, 0.5, 0.55}),
                  name == "music_on");
  if (name.starts_with("medal_") && name.size() == 7 && name[6] >= '1' && name[6] <= '3')
    return Medal(cr, w, h, c, name[6] - '0');
  if (name == "puff") return Puff(cr, w, h, c);
  if (name == "glow") return Glow(cr, w, h, c);
  if (name == "advert_strip") return AdvertStrip(cr, w, h, c);
  if (name == "advert_card") return AdvertCard(cr, w, h, c);
  if (name == "advert_close") return AdvertClose(cr, w, h, c);
  cairo_rectangle(cr, 0, 0, w, h);
  Set(cr, c);
  cairo_fill(cr);
}

}  // namespace

Raster DrawArt(std::string_view name, int w, int h, Color color, int variant,
               const ArtStyle& style) {
  Raster out;
  if (w <= 0 || h <= 0) return out;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(surface);
  Draw(cr, name, w, h, FromColor(color), variant, style);
  cairo_destroy(cr);
  cairo_surface_flush(surface);

  // Cairo keeps premultiplied alpha; the renderer blends straight alpha.
  out.width = w;
  out.height = h;
  out.pixels.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
    uint32_t* dst = out.pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(w);
    for (int x = 0; x < w; ++x) {
      const uint32_t p = row[x];
      const uint32_t a = p >> 24;
      if (a == 0) {
        dst[x] = 0;
      } else if (a == 255) {
        dst[x] = p;
      } else {
        auto un = [a](uint32_t v) { return std::min<uint32_t>(255, (v * 255 + a / 2) / a); };
        dst[x] = (a << 24) | (un((p >> 16) & 255) << 16) | (un((p >> 8) & 255) << 8) | un(p & 255);
      }
    }
  }
  cairo_surface_destroy(surface);
  return out;
}

}  // namespace platform::sdl
