// Each painter operation as the cairo call it stands for.
#include "platform/sdl/CairoPainter.h"

#include <string>

namespace platform::sdl {

// Passes drawing operations to one borrowed cairo context, which keeps the path, transform,
// source, line and font settings between calls, so the class has no drawing state of its own. A
// caller builds a path, sets a colour or gradient, then fills or strokes; the Preserve forms leave
// the path for another pass, the plain ones clear it. Save and Restore must be paired, and cover
// the settings but not the path.
void CairoPainter::Save() { cairo_save(cr_); }
void CairoPainter::Restore() { cairo_restore(cr_); }
void CairoPainter::Translate(double x, double y) { cairo_translate(cr_, x, y); }
void CairoPainter::Scale(double x, double y) { cairo_scale(cr_, x, y); }

void CairoPainter::MoveTo(double x, double y) { cairo_move_to(cr_, x, y); }
void CairoPainter::LineTo(double x, double y) { cairo_line_to(cr_, x, y); }
void CairoPainter::CurveTo(double x1, double y1, double x2, double y2, double x, double y) {
  cairo_curve_to(cr_, x1, y1, x2, y2, x, y);
}
// An a1 below a0 is first raised by full turns: 0 to -pi/2 sweeps three quarters of a circle. A
// current point is joined to the arc's start by a line.
void CairoPainter::Arc(double cx, double cy, double r, double a0, double a1) {
  cairo_arc(cr_, cx, cy, r, a0, a1);
}
void CairoPainter::Rectangle(double x, double y, double w, double h) {
  cairo_rectangle(cr_, x, y, w, h);
}
void CairoPainter::ClosePath() { cairo_close_path(cr_); }

void CairoPainter::SetColour(PaintColour c) { cairo_set_source_rgba(cr_, c.r, c.g, c.b, c.a); }

void CairoPainter::SetGradient(const Gradient& g) {
  cairo_pattern_t* p = g.kind == Gradient::Kind::Linear
                           ? cairo_pattern_create_linear(g.x0, g.y0, g.x1, g.y1)
                           : cairo_pattern_create_radial(g.x0, g.y0, g.r0, g.x1, g.y1, g.r1);
  // A canvas gradient keeps its end colours beyond its ends.
  cairo_pattern_set_extend(p, CAIRO_EXTEND_PAD);
  for (const ColourStop& s : g.stops)
    cairo_pattern_add_color_stop_rgba(p, s.offset, s.colour.r, s.colour.g, s.colour.b, s.colour.a);
  // The gradient is fixed to the transform in force here; a later Translate or Scale does not move
  // it.
  cairo_set_source(cr_, p);
  // The context holds its own reference, so this drops only ours.
  cairo_pattern_destroy(p);
}

void CairoPainter::Fill() { cairo_fill(cr_); }
void CairoPainter::FillPreserve() { cairo_fill_preserve(cr_); }
void CairoPainter::Stroke() { cairo_stroke(cr_); }
void CairoPainter::StrokePreserve() { cairo_stroke_preserve(cr_); }

void CairoPainter::SetLineWidth(double width) { cairo_set_line_width(cr_, width); }
void CairoPainter::SetLineCap(LineCap cap) {
  cairo_set_line_cap(cr_, cap == LineCap::Round ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
}
void CairoPainter::SetLineJoin(LineJoin join) {
  cairo_set_line_join(cr_, join == LineJoin::Round ? CAIRO_LINE_JOIN_ROUND : CAIRO_LINE_JOIN_MITER);
}
void CairoPainter::SetDash(const std::vector<double>& dashes, double offset) {
  // An empty list gives a count of 0, which turns dashing off.
  cairo_set_dash(cr_, dashes.data(), static_cast<int>(dashes.size()), offset);
}

void CairoPainter::SetFont(std::string_view family, bool bold, double size) {
  const std::string name(family);
  cairo_select_font_face(cr_, name.c_str(), CAIRO_FONT_SLANT_NORMAL,
                         bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr_, size);
}

TextBox CairoPainter::MeasureText(std::string_view text) {
  const std::string s(text);
  cairo_text_extents_t e;
  cairo_text_extents(cr_, s.c_str(), &e);
  // The ink's box relative to the baseline origin: y is usually negative, and trailing spaces add
  // no width.
  return {e.x_bearing, e.y_bearing, e.width, e.height};
}

void CairoPainter::FillText(std::string_view text, double x, double y) {
  // Cairo draws text at the current point and moves it on; a canvas leaves the path alone.
  const std::string s(text);
  cairo_path_t* path = cairo_copy_path(cr_);
  cairo_new_path(cr_);
  cairo_move_to(cr_, x, y);
  cairo_show_text(cr_, s.c_str());
  // Drops the point cairo_show_text leaves behind, so that the copied path comes back alone.
  cairo_new_path(cr_);
  cairo_append_path(cr_, path);
  cairo_path_destroy(path);
}

}  // namespace platform::sdl
