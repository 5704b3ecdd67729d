// The painter over a browser's Canvas 2D context: each operation is the canvas call named
// beside it in Painter.h, made on the picture being drawn (see ludo_picture_begin).
#pragma once

#include "platform/Painter.h"

namespace platform::web {

class WebPainter : public Painter {
 public:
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
};

}  // namespace platform::web
