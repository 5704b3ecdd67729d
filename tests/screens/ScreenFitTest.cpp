// The camera fit: the orthographic size for a table of screens and sprite bounds, when the
// scene starts and again after each change of the screen's size.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "content/Content.h"
#include "platform/Engine.h"
#include "platform/Graphics.h"
#include "screens/CameraSizeHandler.h"

namespace {

struct FitCase {
  int width, height;      // screen pixels
  platform::Vec2 sprite;  // the sprite's own size
  float scale;            // the container's scale
  float orthographicSize;
};

void PrintTo(const FitCase& c, std::ostream* os) {
  *os << c.width << "x" << c.height << " screen, " << c.sprite.x << "x" << c.sprite.y
      << " sprite at scale " << c.scale;
}

const std::vector<FitCase> kFits = {
    {1080, 1920, {10, 10}, 1, 10 / 0.5625f / 2},  // narrower than the sprite: full width
    {1920, 1080, {10, 10}, 1, 5},                 // wider: full height
    {1000, 1000, {10, 10}, 1, 5},                 // same aspect: the width rule, h / 2
    {1000, 2000, {10, 20}, 1, 10},                // same aspect again
    {1080, 1920, {16, 25}, 1, 8 / 0.5625f},       // the match scene's frame on a phone
    {2000, 1000, {16, 25}, 1, 12.5f},             // and on a wide window
    {1920, 1080, {5, 5}, 2, 5},                   // world bounds include the scale
};

class ScreenFit : public ::testing::Test {
 protected:
  // The window reaches the fit through its handler, as authored content binds it.
  ScreenFit() { content::RegisterHandlers(engine.handlers()); }
  void Build(const FitCase& c) {
    engine.scenes().RegisterScene("Fit", [c](platform::SceneManager& s) {
      platform::GameObject& frame = s.Create("Frame");
      frame.SetLocalScale({c.scale, c.scale, 1});
      frame.AddComponent<platform::Image>("frame", c.sprite);
      frame.AddComponent<CameraSizeHandler>().Container = &frame;
    });
    engine.scenes().LoadScene("Fit");
  }
  float Size() { return engine.system().orthographicSize(); }

  platform::Engine engine;
  platform::EngineScope scope{engine};
};

TEST_F(ScreenFit, FitsWhenTheSceneStarts) {
  for (const FitCase& c : kFits) {
    SCOPED_TRACE(::testing::PrintToString(c));
    engine.system().SetScreenSize(c.width, c.height);
    Build(c);
    EXPECT_NEAR(Size(), c.orthographicSize, 1e-4);
    EXPECT_NEAR(CameraSizeHandler::OrthographicSizeFor(
                    c.width, c.height, {c.sprite.x * c.scale, c.sprite.y * c.scale}),
                c.orthographicSize, 1e-4);
  }
}

TEST_F(ScreenFit, FitsAgainWhenToldTheScreenChanged) {
  // One scene with the 10 x 10 sprite, started on a square screen, then resized to each
  // screen of the table that has that sprite.
  engine.system().SetScreenSize(500, 500);
  Build({500, 500, {10, 10}, 1, 5});
  ASSERT_NEAR(Size(), 5, 1e-4);
  for (const FitCase& c : kFits) {
    if (c.sprite != platform::Vec2{10, 10} || c.scale != 1) continue;
    SCOPED_TRACE(::testing::PrintToString(c));
    engine.system().SetScreenSize(c.width, c.height);
    ASSERT_TRUE(engine.handlers().CallInScene(engine.scenes(), "CameraSizeHandler.Fit"));
    EXPECT_NEAR(Size(), c.orthographicSize, 1e-4);
  }
}

// The camera looks at the middle of the frame; a scene arranging itself for the screen's
// shape does so before each fit, and the fit follows what it did.
TEST_F(ScreenFit, LooksAtTheFrameAfterTheSceneArrangesItself) {
  engine.system().SetScreenSize(1000, 2000);
  engine.scenes().RegisterScene("Arranged", [](platform::SceneManager& s) {
    platform::GameObject& frame = s.Create("Frame");
    frame.AddComponent<platform::Image>("frame", platform::Vec2{10, 10});
    auto& fit = frame.AddComponent<CameraSizeHandler>();
    fit.Container = &frame;
    fit.Arrange = [&frame](int width, int height) {
      frame.SetLocalPosition({0, width < height ? -3.0f : 0.0f, 0});
    };
  });
  engine.scenes().LoadScene("Arranged");
  EXPECT_EQ(engine.system().cameraCentre(), (platform::Vec2{0, -3}));
  EXPECT_NEAR(Size(), 10, 1e-4);
  engine.system().SetScreenSize(2000, 1000);
  ASSERT_TRUE(engine.handlers().CallInScene(engine.scenes(), "CameraSizeHandler.Fit"));
  EXPECT_EQ(engine.system().cameraCentre(), (platform::Vec2{0, 0}));
}

}  // namespace
