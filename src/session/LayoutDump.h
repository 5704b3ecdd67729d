// What `ludo play --dump-layout FILE` writes: the window's size and the screen rectangle of
// everything a press can reach now (the dice, the offered pieces, the buttons, a shown
// advert's close button), as a small JSON file rewritten whenever any of it changes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/render/Canvas.h"
#include "platform/render/WindowSize.h"

namespace platform {
class Adverts;
class SceneManager;
}  // namespace platform

namespace app {

// One thing a press can reach: its object's name, what it is ("dice", "piece", "button" or
// "advert"), the rectangle a touch reaches it in (for a piece the square of its reach, cut back
// where it meets another's) and its object's centre, in window coordinates, the ones a pointer
// is moved in.
struct LayoutItem {
  std::string name;
  std::string kind;
  platform::render::PixelRect rect;
  int cx = 0, cy = 0;
  friend bool operator==(const LayoutItem&, const LayoutItem&) = default;
};

struct Layout {
  platform::render::WindowSize window{0, 0};
  // Presses handled so far, so that a reader can tell a layout from after its last press.
  uint64_t presses = 0;
  // The dice first, then the offered pieces in the order the keys 1 to 4 choose them, then the
  // buttons top to bottom and left to right. While an interstitial is shown only its close
  // button is listed: it takes every tap.
  std::vector<LayoutItem> items;
  // Window points per world unit (the side of a board square).
  double unit = 0;
  friend bool operator==(const Layout&, const Layout&) = default;
};

// A rectangle of the world (centre and size in world units) in window coordinates, for a
// camera showing 2 * orthographicSize units from the output's bottom to its top, centred on
// `cameraCentre`, and an output of `output` pixels behind a window of `window` points.
platform::render::PixelRect WorldToWindow(platform::Vec2 centre, platform::Vec2 size,
                                          float orthographicSize,
                                          platform::render::WindowSize window,
                                          platform::render::WindowSize output,
                                          platform::Vec2 cameraCentre = {});
// A rectangle of output pixels in window coordinates.
platform::render::PixelRect OutputToWindow(const platform::render::PixelRect& rect,
                                           platform::render::WindowSize window,
                                           platform::render::WindowSize output);

// What a press can reach in the loaded scenes now, or the shown interstitial's close button,
// through a camera centred on `cameraCentre`.
Layout ReadLayout(platform::SceneManager& scenes, const platform::Adverts& adverts,
                  float orthographicSize, platform::render::WindowSize window,
                  platform::render::WindowSize output, uint64_t presses,
                  platform::Vec2 cameraCentre = {});

// The layout as JSON: {"window": {"w", "h"}, "unit", "presses", "items": [{"name", "kind",
// "x", "y", "w", "h", "cx", "cy"}]}, one item to a line.
std::string LayoutJson(const Layout& layout);

// Keeps FILE up to date with the layout: writes it next to FILE and renames it into place,
// so that a reader never sees half a file, and only when it differs from the last written.
class LayoutDump {
 public:
  explicit LayoutDump(std::string path) : path_(std::move(path)) {}
  // Writes the layout if it changed; false, with a message in `error`, when the file cannot
  // be written.
  bool Update(const Layout& layout, std::string* error);

 private:
  std::string path_;
  std::string written_;
  bool any_ = false;
};

}  // namespace app
