// A window's or an output's size: in points for a window, in pixels for what is drawn on it.
#pragma once

namespace platform::render {

struct WindowSize {
  int width;
  int height;
  bool operator==(const WindowSize&) const = default;
};

}  // namespace platform::render
