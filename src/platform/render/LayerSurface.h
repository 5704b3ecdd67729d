// A Canvas that can also keep one picture of its own size, the layer: drawing can be sent
// into the layer instead of onto the output, and the layer copied whole onto the output.
// LayeredCanvas uses it to draw the still part of a frame once and copy it after that.
#pragma once

#include "platform/render/Canvas.h"

namespace platform::render {

class LayerSurface : public Canvas {
 public:
  // Whether the layer still shows what was drawn into it: false before the first one, and
  // after anything that would draw the same calls differently (a new output size, pictures
  // let go because a font arrived).
  virtual bool LayerKept() const = 0;
  // From BeginLayer to EndLayer, drawing goes into the layer, which starts opaque black as
  // the output does, with no clip; the layer is kept from then on.
  virtual void BeginLayer() = 0;
  virtual void EndLayer() = 0;
  // Copies the whole layer onto the output and lifts any clip there.
  virtual void ShowLayer() = 0;
};

}  // namespace platform::render
