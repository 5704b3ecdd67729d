// Drawing without a window: a software renderer over an image in memory, whose pixels can
// be read back or saved as a PNG (screenshots and rendering tests).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/sdl/SdlCanvas.h"

namespace platform::sdl {

struct Rgba8 {
  uint8_t r = 0, g = 0, b = 0, a = 0;
};

class OffscreenTarget {
 public:
  // nullptr and a message when SDL cannot make the image or its renderer.
  static std::unique_ptr<OffscreenTarget> Create(int width, int height, std::string* error);
  ~OffscreenTarget();
  OffscreenTarget(const OffscreenTarget&) = delete;
  OffscreenTarget& operator=(const OffscreenTarget&) = delete;

  int width() const;
  int height() const;
  SdlCanvas& canvas();
  // Clears the image and prepares the canvas for a frame.
  void BeginFrame();
  // A pixel of what has been drawn so far (clamped to the image).
  Rgba8 PixelAt(int x, int y);
  bool SavePng(const std::string& path, std::string* error);

 private:
  OffscreenTarget();
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform::sdl
