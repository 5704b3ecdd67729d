// The small vector-drawing surface every picture of the game is drawn through: paths, arcs,
// gradients, dashes and a line of text. Each operation has a direct Canvas 2D counterpart
// (named beside it), so a browser canvas can stand in for the desktop's cairo.
#pragma once

#include <string_view>
#include <vector>

namespace platform {

// A colour with straight alpha, each channel 0 to 1.
struct PaintColour {
  double r = 0, g = 0, b = 0, a = 1;
};

// A colour at `offset` (0 to 1) along a gradient (Canvas: addColorStop).
struct ColourStop {
  double offset = 0;
  PaintColour colour;
};

// A linear gradient from (x0, y0) to (x1, y1) (Canvas: createLinearGradient), or a radial one
// from the circle (x0, y0, r0) to the circle (x1, y1, r1) (Canvas: createRadialGradient).
// Beyond its ends a gradient keeps its end colours.
struct Gradient {
  enum class Kind { Linear, Radial };
  Kind kind = Kind::Linear;
  double x0 = 0, y0 = 0, r0 = 0;
  double x1 = 0, y1 = 0, r1 = 0;
  std::vector<ColourStop> stops;
};

enum class LineCap { Butt, Round };
enum class LineJoin { Miter, Round };

// The ink of a line of text relative to its origin on the baseline: left and top edges
// (negative when left of or above the origin), width and height.
// Canvas: measureText's actualBoundingBox{Left, Right, Ascent, Descent}.
struct TextBox {
  double x = 0, y = 0, width = 0, height = 0;
};

// Coordinates are pixels, x to the right and y down, through the current transform. Angles
// are radians, growing clockwise on screen. The path is not part of the saved state, and
// a point is placed through the transform current when it is added; line widths and dashes
// apply through the transform current at the stroke. Set a gradient under the transform the
// fill or stroke is made with (cairo fixes it when set, a canvas when it draws). Fills use
// the non-zero rule. The colour or gradient set paints fills, strokes and text alike.
class Painter {
 public:
  virtual ~Painter() = default;

  // The transform, colour or gradient, line style, dashes and font (save, restore).
  virtual void Save() = 0;
  virtual void Restore() = 0;
  virtual void Translate(double x, double y) = 0;  // translate
  virtual void Scale(double x, double y) = 0;      // scale

  // Building the path.
  virtual void MoveTo(double x, double y) = 0;  // moveTo
  virtual void LineTo(double x, double y) = 0;  // lineTo
  // A cubic Bézier from the current point (bezierCurveTo).
  virtual void CurveTo(double x1, double y1, double x2, double y2, double x, double y) = 0;
  // Clockwise from angle a0 to a1 round (cx, cy), joined by a line to the current point if
  // there is one (arc, not anticlockwise).
  virtual void Arc(double cx, double cy, double r, double a0, double a1) = 0;
  virtual void Rectangle(double x, double y, double w, double h) = 0;  // rect
  virtual void ClosePath() = 0;                                        // closePath

  // What fills, strokes and text are painted with (fillStyle and strokeStyle).
  virtual void SetColour(PaintColour colour) = 0;
  virtual void SetGradient(const Gradient& gradient) = 0;

  // Filling and stroking the path; Fill and Stroke then start a new path (fill or stroke,
  // then beginPath), the Preserve forms keep it.
  virtual void Fill() = 0;
  virtual void FillPreserve() = 0;
  virtual void Stroke() = 0;
  virtual void StrokePreserve() = 0;

  virtual void SetLineWidth(double width) = 0;  // lineWidth
  virtual void SetLineCap(LineCap cap) = 0;     // lineCap
  virtual void SetLineJoin(LineJoin join) = 0;  // lineJoin
  // Dash and gap lengths, starting `offset` into the pattern; none for solid lines
  // (setLineDash, lineDashOffset).
  virtual void SetDash(const std::vector<double>& dashes, double offset) = 0;

  // Text: the font family, bold or not, and its size in pixels (font = "bold 20px family").
  virtual void SetFont(std::string_view family, bool bold, double size) = 0;
  virtual TextBox MeasureText(std::string_view text) = 0;  // measureText
  // One line of text with its baseline origin at (x, y); the path is left as it was (fillText).
  virtual void FillText(std::string_view text, double x, double y) = 0;
};

}  // namespace platform
