// The test adverts' layout and their hold on taps: the banner keeps to the strip the scenes
// leave free on every screen shape, and a shown interstitial takes every tap, closing only
// on its close button.
#include <gtest/gtest.h>

#include <cmath>

#include "content/TransitionOverlay.h"
#include "platform/Adverts.h"
#include "platform/Engine.h"
#include "platform/render/AdvertRenderer.h"
#include "screens/CameraSizeHandler.h"

namespace {

using platform::Vec2;
using platform::render::AdvertRenderer;
using platform::render::PixelRect;

// The camera the scenes' 16 x 25 frame gets on a screen of this size.
platform::render::Camera SceneCamera(int width, int height) {
  return {CameraSizeHandler::OrthographicSizeFor(width, height, {16, 25}), width, height};
}

TEST(AdvertRendererTest, BannerStaysInTheStripUnderTheScenesContent) {
  struct Case {
    int width, height;
    int bannerHeight;  // as drawn
  };
  const Case cases[] = {
      {1080, 1920, 90},
      {1536, 2048, 90},
      {540, 960, 67},
      // Wider than the frame, so that the free strip is lower than the banner the network
      // reports.
      {1920, 1080, 56},
      {2100, 900, 46},
      {1600, 400, 20},
  };
  AdvertRenderer adverts;
  adverts.SetBannerRoomTop(content::kBannerRoomTop);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
    const platform::render::Camera camera = SceneCamera(c.width, c.height);
    const PixelRect strip = adverts.BannerRect(
        platform::Adverts::AnchoredAdaptiveBannerSize(c.width, c.height), camera);
    EXPECT_EQ(strip, (PixelRect{0, c.height - c.bannerHeight, c.width, c.bannerHeight}));
    EXPECT_GE(static_cast<float>(strip.y), camera.ToPixels({0, content::kBannerRoomTop}).y);
  }
}

class InterstitialTapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.adverts().Initialize({});
    ASSERT_TRUE(engine.JumpToNextDeadline());
    ad.onAdClosed = [this] { ++closed; };
    ad.LoadAd();
    ASSERT_TRUE(engine.JumpToNextDeadline());
  }
  bool Tap(Vec2 at) { return AdvertRenderer::TakeTap(engine.adverts(), at, kWidth, kHeight); }

  static constexpr int kWidth = 540, kHeight = 960;
  platform::Engine engine;
  platform::EngineScope scope{engine};
  platform::InterstitialAd ad{engine.adverts(), "unit"};
  int closed = 0;
};

TEST_F(InterstitialTapTest, ShownAdvertTakesEveryTapAndClosesOnlyOnItsCloseButton) {
  const PixelRect close = AdvertRenderer::CloseButton(kWidth, kHeight);
  const Vec2 onClose{close.x + close.w / 2.0f, close.y + close.h / 2.0f};
  EXPECT_FALSE(Tap(onClose)) << "no advert is shown: the game gets the tap";

  ad.Show();
  ASSERT_TRUE(ad.shown());
  for (const Vec2 elsewhere : {Vec2{270, 480}, Vec2{2, 2}, Vec2{close.x - 2.0f, onClose.y}}) {
    SCOPED_TRACE(testing::Message() << elsewhere.x << "," << elsewhere.y);
    EXPECT_TRUE(Tap(elsewhere));
    EXPECT_TRUE(ad.shown());
  }
  EXPECT_TRUE(Tap(onClose));
  EXPECT_FALSE(ad.shown());
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(Tap(onClose));
}

// The bottom left corner, where no screen keeps a control a second quick tap could reach.
TEST(AdvertRendererTest, CloseButtonIsAFingertipWideInTheBottomLeftCorner) {
  for (const auto& [w, h] : {std::pair{320, 480}, std::pair{1080, 1920}, std::pair{1920, 1080}}) {
    SCOPED_TRACE(testing::Message() << w << "x" << h);
    const PixelRect close = AdvertRenderer::CloseButton(w, h);
    EXPECT_EQ(close.w, close.h);
    EXPECT_GE(close.w, 44);
    EXPECT_GE(close.x, 0);
    EXPECT_LT(close.x + close.w, w / 2);
    EXPECT_GT(close.y, 3 * h / 4);
    EXPECT_LE(close.y + close.h, h);
  }
}

}  // namespace
