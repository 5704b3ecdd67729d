// The painter drawn with cairo, onto the context it is given (the desktop's pictures are
// drawn into a cairo image surface and handed to SDL).
#pragma once

#include <cairo.h>

#include "platform/Painter.h"

namespace platform::sdl {

class CairoPainter : public Painter {
 public:
  // Draws on `cr`, which stays the caller's.
  explicit CairoPainter(cairo_t* cr) : cr_(cr) {}

  void Save() override;
  void Restore() override;
  void Translate(double x, double y) override;
  void Scale(double x, double y) override;

  void MoveTo(double x, double y) override;
  void LineTo(double x, double y) override;
  void CurveTo(double x1, double y1, double x2, double y2, double x, double y) override;
  void Arc(double cx, double cy, double r, double a0, double a1) override;
  void Rectangle(double x, double y, double w, double h) override;
  void ClosePath() override;

  void SetColour(PaintColour colour) override;
  void SetGradient(const Gradient& gradient) override;

  void Fill() override;
  void FillPreserve() override;
  void Stroke() override;
  void StrokePreserve() override;

  void SetLineWidth(double width) override;
  void SetLineCap(LineCap cap) override;
  void SetLineJoin(LineJoin join) override;
  void SetDash(const std::vector<double>& dashes, double offset) override;

  void SetFont(std::string_view family, bool bold, double size) override;
  TextBox MeasureText(std::string_view text) override;
  void FillText(std::string_view text, double x, double y) override;

 private:
  cairo_t* cr_;
};

}  // namespace platform::sdl
