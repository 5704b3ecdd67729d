// Each painter operation as the Canvas 2D call it stands for, through ludo-page.js.
#include "platform/web/WebPainter.h"

#include "platform/web/PageBridge.h"

namespace platform::web {

// No call here names a picture: they draw on the one ludo_picture_begin opened, so
// WebCanvas::DrawPicture calls that before it uses a painter.
void WebPainter::Save() { ludo_paint_save(); }
void WebPainter::Restore() { ludo_paint_restore(); }
void WebPainter::Translate(double x, double y) { ludo_paint_translate(x, y); }
void WebPainter::Scale(double x, double y) { ludo_paint_scale(x, y); }

void WebPainter::MoveTo(double x, double y) { ludo_paint_move_to(x, y); }
void WebPainter::LineTo(double x, double y) { ludo_paint_line_to(x, y); }
void WebPainter::CurveTo(double x1, double y1, double x2, double y2, double x, double y) {
  ludo_paint_curve_to(x1, y1, x2, y2, x, y);
}
void WebPainter::Arc(double cx, double cy, double r, double a0, double a1) {
  ludo_paint_arc(cx, cy, r, a0, a1);
}
void WebPainter::Rectangle(double x, double y, double w, double h) { ludo_paint_rect(x, y, w, h); }
void WebPainter::ClosePath() { ludo_paint_close_path(); }

void WebPainter::SetColour(PaintColour c) { ludo_paint_colour(c.r, c.g, c.b, c.a); }

// A gradient crosses the bridge in pieces, as its calls take only plain numbers: begin, one call
// per stop in list order, then end. No other gradient may start in between.
void WebPainter::SetGradient(const Gradient& g) {
  ludo_paint_gradient_begin(g.kind == Gradient::Kind::Radial, g.x0, g.y0, g.r0, g.x1, g.y1, g.r1);
  for (const ColourStop& s : g.stops)
    ludo_paint_gradient_stop(s.offset, s.colour.r, s.colour.g, s.colour.b, s.colour.a);
  ludo_paint_gradient_end();
}

// The flag is the bridge's `keep`: 1 leaves the path in place, so FillPreserve then Stroke
// outlines the shape just filled.
void WebPainter::Fill() { ludo_paint_fill(0); }
void WebPainter::FillPreserve() { ludo_paint_fill(1); }
void WebPainter::Stroke() { ludo_paint_stroke(0); }
void WebPainter::StrokePreserve() { ludo_paint_stroke(1); }

void WebPainter::SetLineWidth(double width) { ludo_paint_line_width(width); }
// Every cap but Round goes over as 0, so a further kind would need a wider bridge call.
void WebPainter::SetLineCap(LineCap cap) { ludo_paint_line_cap(cap == LineCap::Round); }
void WebPainter::SetLineJoin(LineJoin join) { ludo_paint_line_join(join == LineJoin::Round); }
// The count is in doubles, not bytes; an empty list passes 0 and possibly a null pointer.
void WebPainter::SetDash(const std::vector<double>& dashes, double offset) {
  ludo_paint_dash(dashes.data(), static_cast<int>(dashes.size()), offset);
}

// A string_view need not end in a zero byte, so its length goes along.
void WebPainter::SetFont(std::string_view family, bool bold, double size) {
  ludo_paint_font(family.data(), family.size(), bold, size);
}

TextBox WebPainter::MeasureText(std::string_view text) {
  // The bridge is not told this array's size: it must hold all that ludo_paint_measure writes, in
  // TextBox's field order.
  double box[4] = {0, 0, 0, 0};
  ludo_paint_measure(text.data(), text.size(), box);
  return {box[0], box[1], box[2], box[3]};
}

void WebPainter::FillText(std::string_view text, double x, double y) {
  ludo_paint_text(text.data(), text.size(), x, y);
}

}  // namespace platform::web
