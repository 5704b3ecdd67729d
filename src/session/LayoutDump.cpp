// The layout that `ludo play --dump-layout` writes: gathered from the same lists keyboard play
// uses, mapped through the window's camera, and written atomically on a change.
#include "session/LayoutDump.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/Adverts.h"
#include "platform/DataFile.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/KeyboardFocus.h"
#include "platform/SceneManager.h"
#include "platform/TouchAreas.h"
#include "platform/render/AdvertRenderer.h"
#include "platform/render/Camera.h"

namespace app {

using platform::render::PixelRect;
using platform::render::WindowSize;

namespace {

// Window points per output pixel along each axis.
float PointsPerPixel(int window, int output) {
  // Both sizes are raised to at least 1, so an empty output cannot cause a division by zero. A
  // window of 800 points over 1600 pixels gives 0.5.
  return static_cast<float>(std::max(window, 1)) / static_cast<float>(std::max(output, 1));
}

// The rectangle between two corners given in window coordinates, its edges rounded to whole
// points.
PixelRect Between(float left, float top, float right, float bottom) {
  // The size is the difference of the rounded edges, not a rounded size, so that rectangles
  // sharing an edge still share it. Left 10.4 and right 20.6 give x 10 and width 11, though the
  // plain width of 10.2 would round to 10.
  const long x0 = std::lround(left);
  const long y0 = std::lround(top);
  return {static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(std::lround(right) - x0),
          static_cast<int>(std::lround(bottom) - y0)};
}

// The camera and screen a layout is read through.
struct View {
  float orthographicSize;
  WindowSize window, output;
  platform::Vec2 centre;
  PixelRect Of(platform::Vec2 at, platform::Vec2 size) const {
    return WorldToWindow(at, size, orthographicSize, window, output, centre);
  }
};

LayoutItem ItemOf(const platform::Tappable& t, const platform::WorldRect& area, const char* kind,
                  const View& view) {
  const platform::GameObject& o = t.gameObject();
  LayoutItem item{o.name(), kind, view.Of(area.centre(), area.size())};
  // A rectangle of no size maps to a single point, the object's own position. It is kept apart
  // from the rectangle because a cut-back area need not be centred on its object.
  const PixelRect at = view.Of(o.position().xy(), {});
  item.cx = at.x;
  item.cy = at.y;
  return item;
}

LayoutItem ItemOf(const platform::Tappable& t, const char* kind, const View& view) {
  return ItemOf(t, platform::HitRect(t), kind, view);
}

// The touch area of an offered choice.
platform::WorldRect AreaOf(const platform::Tappable& choice,
                           const std::vector<platform::ChoiceArea>& areas) {
  // Choices are matched by address, so both lists must refer to the same live objects. One without
  // an area falls back to its full hit rectangle.
  for (const platform::ChoiceArea& c : areas)
    if (c.choice == &choice) return c.area;
  return platform::HitRect(choice);
}

}  // namespace

PixelRect WorldToWindow(platform::Vec2 centre, platform::Vec2 size, float orthographicSize,
                        WindowSize window, WindowSize output, platform::Vec2 cameraCentre) {
  const platform::render::Camera camera{orthographicSize, std::max(output.width, 1),
                                        std::max(output.height, 1), cameraCentre};
  // World y grows upwards and window y downwards, so the top edge is the centre plus half the
  // height.
  const platform::Vec2 topLeft = camera.ToPixels({centre.x - size.x / 2, centre.y + size.y / 2});
  const platform::Vec2 bottomRight =
      camera.ToPixels({centre.x + size.x / 2, centre.y - size.y / 2});
  const float kx = PointsPerPixel(window.width, output.width);
  const float ky = PointsPerPixel(window.height, output.height);
  return Between(topLeft.x * kx, topLeft.y * ky, bottomRight.x * kx, bottomRight.y * ky);
}

PixelRect OutputToWindow(const PixelRect& rect, WindowSize window, WindowSize output) {
  // The far edges are scaled before rounding, as in WorldToWindow. At 0.5 points per pixel, x 3
  // and width 4 have edges 1.5 and 3.5, which round to 2 and 4: x 2, width 2.
  const float kx = PointsPerPixel(window.width, output.width);
  const float ky = PointsPerPixel(window.height, output.height);
  return Between(static_cast<float>(rect.x) * kx, static_cast<float>(rect.y) * ky,
                 static_cast<float>(rect.x + rect.w) * kx,
                 static_cast<float>(rect.y + rect.h) * ky);
}

Layout ReadLayout(platform::SceneManager& scenes, const platform::Adverts& adverts,
                  float orthographicSize, WindowSize window, WindowSize output, uint64_t presses,
                  platform::Vec2 cameraCentre) {
  const View view{orthographicSize, window, output, cameraCentre};
  // The unit set below is the window's height over the world units it shows: 1000 points at an
  // orthographic size of 7 give 1000 / 14, kept as 71.43. The floor of 0.01 there keeps the
  // divisor above zero.
  Layout layout{window, presses, {}, 0};
  // To a hundredth of a point, so that the file changes only when the fit does.
  layout.unit =
      std::round(100.0 * window.height / (2.0 * std::max(orthographicSize, 0.01f))) / 100.0;
  if (adverts.shownInterstitial()) {
    // The close button is measured in output pixels, not world units, so it bypasses the camera
    // and goes through OutputToWindow. Its cx and cy stay 0.
    const PixelRect close =
        platform::render::AdvertRenderer::CloseButton(output.width, output.height);
    layout.items.push_back({"AdvertClose", "advert", OutputToWindow(close, window, output)});
    return layout;
  }
  using platform::KeyboardFocus;
  if (const platform::Tappable* dice = KeyboardFocus::RollArea(scenes))
    layout.items.push_back(ItemOf(*dice, "dice", view));
  // Worked out once for the whole set, since one piece's area depends on its neighbours; AreaOf
  // then picks out each piece's own.
  const std::vector<platform::ChoiceArea> areas = platform::ChoiceAreas(scenes);
  for (const platform::Tappable* piece : KeyboardFocus::OfferedChoices(scenes))
    layout.items.push_back(ItemOf(*piece, AreaOf(*piece, areas), "piece", view));
  for (const platform::Tappable* button : KeyboardFocus::Buttons(scenes))
    layout.items.push_back(ItemOf(*button, "button", view));
  return layout;
}

std::string LayoutJson(const Layout& layout) {
  using Json = nlohmann::ordered_json;
  // Indent -1 keeps each value on one line. The replace handler substitutes invalid UTF-8 in an
  // object's name, where the default handler would throw.
  const auto text = [](const Json& j) {
    return j.dump(-1, ' ', false, Json::error_handler_t::replace);
  };
  // The outer frame is joined by hand to get one item to a line, while names still pass through
  // the JSON library for their escaping. The ordered type keeps the keys as listed here.
  std::string out =
      "{\n  \"window\": " + text(Json{{"w", layout.window.width}, {"h", layout.window.height}}) +
      ",\n  \"unit\": " + text(Json(layout.unit)) +
      ",\n  \"presses\": " + std::to_string(layout.presses) + ",\n  \"items\": [";
  for (size_t i = 0; i < layout.items.size(); ++i) {
    const LayoutItem& item = layout.items[i];
    out += i ? ",\n    " : "\n    ";
    out += text(Json{{"name", item.name},
                     {"kind", item.kind},
                     {"x", item.rect.x},
                     {"y", item.rect.y},
                     {"w", item.rect.w},
                     {"h", item.rect.h},
                     {"cx", item.cx},
                     {"cy", item.cy}});
  }
  // With no items the bracket closes on the line that opened it, giving "items": [].
  out += layout.items.empty() ? "]\n}\n" : "\n  ]\n}\n";
  return out;
}

bool LayoutDump::Update(const Layout& layout, std::string* error) {
  std::string json = LayoutJson(layout);
  // The whole text is compared, so a changed press count alone causes a write. Until a write has
  // succeeded any_ is false and the file is always written.
  if (any_ && json == written_) return true;
  std::string why;
  if (!platform::DataFile::ReplaceAtomically(path_, json, why)) {
    if (error) *error = "cannot write the layout to '" + path_ + "': " + why;
    return false;
  }
  // Remembered only after the file was replaced, so a failed write is tried again at the next call
  // even if the layout has not changed.
  written_ = std::move(json);
  any_ = true;
  return true;
}

}  // namespace app
