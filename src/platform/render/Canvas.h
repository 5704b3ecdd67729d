// The narrow drawing surface the scene renderer draws through: a named picture in a pixel
// rectangle with a colour and transparency, a line of text, a filled rectangle and a clip.
// It knows nothing of SDL, so another back end (a browser canvas) can stand in for it.
#pragma once

#include <cmath>
#include <optional>
#include <string_view>

#include "platform/Math.h"

namespace platform::render {

// A rectangle in output pixels, x to the right and y down from the top-left corner.
struct PixelRect {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// `r` grown by `factor` about its centre, its edges on whole pixels.
inline PixelRect Grown(PixelRect r, float factor) {
  const float cx = r.x + r.w / 2.0f, cy = r.y + r.h / 2.0f;
  const float halfW = r.w * factor / 2, halfH = r.h * factor / 2;
  const int left = static_cast<int>(std::lround(cx - halfW));
  const int top = static_cast<int>(std::lround(cy - halfH));
  return {left, top, static_cast<int>(std::lround(cx + halfW)) - left,
          static_cast<int>(std::lround(cy + halfH)) - top};
}

// How one picture is drawn: the picture's own variant (a dice face, say), a turn in
// degrees clockwise about its centre, and a size factor about its centre for pictures that
// pulse or swell, which a canvas may draw by scaling the picture made for the rectangle (so
// that a pulse does not make a new picture each frame). The colour's alpha is the opacity.
struct PictureLook {
  int variant = 0;
  float angle = 0;
  float scale = 1;
};

class Canvas {
 public:
  virtual ~Canvas() = default;
  virtual int width() const = 0;
  virtual int height() const = 0;
  // Draws picture `name` (see Art.h) rasterised at the rectangle's size.
  virtual void DrawPicture(std::string_view name, PixelRect at, Color color,
                           PictureLook look = {}) = 0;
  // Draws a line of text `heightPx` tall, centred on `centre` (pixels), and `scale` times as
  // large, as a text that pulses is: a canvas may scale the line made for `heightPx`.
  virtual void DrawText(std::string_view text, Vec2 centre, float heightPx, Color color,
                        float scale = 1) = 0;
  virtual void FillRect(PixelRect at, Color color) = 0;
  // Limits drawing to a rectangle, or lifts the limit.
  virtual void Clip(std::optional<PixelRect> clip) = 0;
};

}  // namespace platform::render
