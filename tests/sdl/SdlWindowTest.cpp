// The window's first size: a portrait shape that fits the display it opens on, whatever that
// display's shape, within the usable area and never unplayably small; and a point of the
// window found on its output at any pixel density.
#include <gtest/gtest.h>

#include <ostream>

#include "platform/render/Camera.h"
#include "platform/sdl/SdlWindow.h"

namespace platform::render {
void PrintTo(const WindowSize& size, std::ostream* out) {
  *out << size.width << "x" << size.height;
}
}  // namespace platform::render

namespace sdl_test {
namespace {

using platform::render::WindowSize;
using platform::sdl::SdlWindow;

struct Fit {
  WindowSize usable;
  WindowSize window;
};

void PrintTo(const Fit& fit, std::ostream* out) {
  *out << fit.usable.width << "x" << fit.usable.height;
}

class FitDisplayTest : public testing::TestWithParam<Fit> {};

TEST_P(FitDisplayTest, OpensInPortraitInsideTheUsableArea) {
  const Fit& fit = GetParam();
  const WindowSize got = SdlWindow::FitDisplay(fit.usable);
  EXPECT_EQ(got, fit.window);
  if (fit.usable.width > 0 && fit.usable.height > 0) {
    EXPECT_LE(got.width, fit.usable.width);
    EXPECT_LE(got.height, fit.usable.height);
  }
  EXPECT_GE(got.height, got.width);
}

INSTANTIATE_TEST_SUITE_P(
    Displays, FitDisplayTest,
    testing::Values(
        // Landscape desktops: 85 % of the usable height, at 9:16.
        Fit{{1920, 1040}, {497, 884}}, Fit{{2560, 1400}, {669, 1190}},
        // A tall display: the same share of its height.
        Fit{{1440, 2560}, {1224, 2176}},
        // A display narrower than 9:16 at that height: as wide as it is, at 9:16.
        Fit{{900, 2100}, {900, 1600}},
        // A small screen: no smaller than 270 x 480 where it has the room, else its whole area.
        Fit{{800, 500}, {270, 480}}, Fit{{600, 400}, {270, 400}}, Fit{{200, 300}, {200, 300}},
        // A display that cannot tell its area.
        Fit{{0, 0}, {270, 480}}));

// A tap lands on what is drawn under it: window points are scaled to output pixels at the
// display's density before the camera turns them into the world.
TEST(SdlWindowPointsTest, APointIsFoundOnTheOutputAtAnyDensity) {
  const struct {
    WindowSize window, output;
    platform::Vec2 point, pixel;
  } cases[] = {
      {{540, 960}, {540, 960}, {100, 50}, {100, 50}},
      {{540, 960}, {1080, 1920}, {100, 50}, {200, 100}},
      {{540, 960}, {1620, 2880}, {540, 960}, {1620, 2880}},
      {{800, 600}, {1200, 900}, {10, 20}, {15, 30}},
  };
  for (const auto& c : cases) {
    const platform::Vec2 got = SdlWindow::PointsToPixels(c.point, c.window, c.output);
    EXPECT_FLOAT_EQ(got.x, c.pixel.x);
    EXPECT_FLOAT_EQ(got.y, c.pixel.y);
    // The window's middle is the world's origin whatever the density.
    const platform::render::Camera camera{12.5f, c.output.width, c.output.height};
    const platform::Vec2 middle = camera.ToWorld(SdlWindow::PointsToPixels(
        {c.window.width / 2.0f, c.window.height / 2.0f}, c.window, c.output));
    EXPECT_NEAR(middle.x, 0, 1e-4);
    EXPECT_NEAR(middle.y, 0, 1e-4);
  }
}

}  // namespace
}  // namespace sdl_test
