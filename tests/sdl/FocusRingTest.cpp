// Draws the home screen off screen with the keyboard's focus on Play and checks the focus
// ring: a dark and a light band just outside the button while it shows, none once hidden.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "app/PlayCommand.h"
#include "platform/Engine.h"
#include "platform/FrameLoop.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/KeyboardFocus.h"
#include "platform/render/Camera.h"
#include "platform/render/SceneRenderer.h"
#include "platform/sdl/Offscreen.h"
#include "sdl/SdlSceneTest.h"

namespace {

// Moves the focus with the Next key until it reaches the button, then draws the scene twice, with
// the ring showing and after hiding it, and samples the same short column of pixels above the
// button each time. Brightness is the plain sum of three byte channels, from 0 for black to 765
// for white.
int Brightness(platform::sdl::Rgba8 p) { return p.r + p.g + p.b; }

TEST_F(SdlSceneTest, TheFocusRingShowsRoundTheFocusedButtonUntilHidden) {
  constexpr int kWidth = 540, kHeight = 960;
  app::FitScreen(engine, kWidth, kHeight);
  app::OpenScene(engine, "HomeScreen", "", 1);
  engine.Frame(platform::kFrameSeconds);

  platform::KeyboardFocus focus;
  const platform::Tappable* play = nullptr;
  // The limit on presses makes a button that cannot be reached fail the check below instead of
  // looping for ever.
  for (int i = 0; i < 8 && !play; ++i) {
    ASSERT_TRUE(focus.Press(platform::Key::Next, engine.scenes(), engine.handlers()));
    const platform::Tappable* focused = focus.Focused(engine.scenes());
    if (focused && focused->gameObject().name() == "PlayButton") play = focused;
  }
  ASSERT_NE(play, nullptr);

  std::string error;
  auto target = platform::sdl::OffscreenTarget::Create(kWidth, kHeight, &error);
  ASSERT_TRUE(target) << error;
  target->canvas().SetStyle(app::MatchArtStyle());
  platform::render::SceneRenderer renderer;
  // The renderer is given the address of focus, so the later Hide shows in the next Draw without
  // setting it again.
  renderer.SetKeyboardFocus(&focus);
  const platform::render::Camera camera =
      platform::render::SceneRenderer::CameraFor(engine, target->canvas());
  // Straight up from the button's top edge, through the ring's bands.
  const platform::Vec2 top = camera.ToPixels(
      {play->gameObject().position().x, play->gameObject().position().y + play->size().y / 2});
  const int x = static_cast<int>(std::lround(top.x));
  const int y = static_cast<int>(std::lround(top.y));
  // Draws a new frame on each call, so the samples follow the focus as it is now. The extremes
  // start at the opposite ends of the range, so the first pixel replaces both.
  auto bands = [&](int& darkest, int& lightest) {
    target->BeginFrame();
    renderer.Draw(engine, target->canvas());
    darkest = 765;
    lightest = 0;
    for (int dy = 1; dy <= 8; ++dy) {
      // Pixel rows count downwards, so subtracting dy moves up and away from the button.
      const int b = Brightness(target->PixelAt(x, y - dy));
      darkest = std::min(darkest, b);
      lightest = std::max(lightest, b);
    }
  };

  int darkest = 0, lightest = 0;
  bands(darkest, lightest);
  EXPECT_LT(darkest, 100);
  EXPECT_GT(lightest, 500);

  focus.Hide();
  bands(darkest, lightest);
  // Uses the same limit as the dark check above, so the dark pixels found there must come from the
  // ring and not from the scene behind it.
  EXPECT_GT(darkest, 100) << "no dark band without the ring";
}

}  // namespace
