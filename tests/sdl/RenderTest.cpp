// Draws the match scene off screen through the SDL back end and checks a few pixels with
// tolerance: the board is drawn over the background, the yards carry their colours and the
// pieces stand on their yard spots; the transition overlay covers the whole screen when
// closed and nothing when open; a shown interstitial covers even the overlay, the loaded
// banner lies along the bottom, and of two shown panels the later one is drawn over the other;
// and a drawing tells whether it changes with the clock.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>

#include "app/PlayCommand.h"
#include "content/BoardLayout.h"
#include "content/TransitionOverlay.h"
#include "platform/Engine.h"
#include "platform/FrameLoop.h"
#include "platform/render/AdvertRenderer.h"
#include "platform/render/Camera.h"
#include "platform/render/SceneRenderer.h"
#include "platform/sdl/Offscreen.h"
#include "screens/TransitionManager.h"
#include "sdl/SdlSceneTest.h"
#include "services/AdmobAdManager.h"
#include "session/AutoPlayer.h"

namespace platform::sdl {
std::ostream& operator<<(std::ostream& out, const Rgba8& p) {
  return out << "rgb(" << int(p.r) << ", " << int(p.g) << ", " << int(p.b) << ")";
}
}  // namespace platform::sdl

namespace {

using platform::Vec2;
using platform::sdl::Rgba8;

int Distance(Rgba8 a, Rgba8 b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

TEST_F(SdlSceneTest, MatchSceneShowsBoardYardsAndPieces) {
  constexpr int kWidth = 540, kHeight = 960;
  app::FitScreen(engine, kWidth, kHeight);
  app::OpenMatch(engine, {"Quick4", "", 1});
  engine.Frame(platform::kFrameSeconds);

  std::string error;
  auto target = platform::sdl::OffscreenTarget::Create(kWidth, kHeight, &error);
  ASSERT_TRUE(target) << error;
  target->canvas().SetStyle(app::MatchArtStyle());
  target->BeginFrame();
  platform::render::SceneRenderer().Draw(engine, target->canvas());
  const platform::render::Camera camera =
      platform::render::SceneRenderer::CameraFor(engine, target->canvas());
  auto at = [&](Vec2 world) {
    const Vec2 p = camera.ToPixels(world);
    return target->PixelAt(static_cast<int>(p.x), static_cast<int>(p.y));
  };

  // Below the bottom banners only the background shows.
  const Rgba8 background = at({0, -12.5f});
  const Rgba8 centre = at({0, 1.2f});
  EXPECT_GT(Distance(centre, background), 150)
      << "centre " << centre << ", background " << background;

  // The coloured border of each yard, outside its white court.
  const Vec2 blue = content::YardCentre("Blue"), red = content::YardCentre("Red");
  const Rgba8 blueYard = at({blue.x - 2.6f, blue.y});
  EXPECT_GT(blueYard.b, blueYard.r + 80) << blueYard;
  EXPECT_GT(blueYard.b, blueYard.g + 40) << blueYard;
  const Rgba8 redYard = at({red.x + 2.6f, red.y});
  EXPECT_GT(redYard.r, redYard.g + 80) << redYard;
  EXPECT_GT(redYard.r, redYard.b + 80) << redYard;

  // A piece waiting in its yard: its deep blue crown, not the pale spot under it.
  const Vec2 spot = content::YardSpots("Blue")[0];
  const Rgba8 piece = at(spot);
  EXPECT_GT(piece.b, piece.r + 110) << piece;
  // The court between the spots is white.
  const Rgba8 court = at({blue.x, blue.y});
  EXPECT_GT(court.r + court.g + court.b, 700) << court;
}

TEST_F(SdlSceneTest, TransitionOverlayCoversTheWholeScreenOnlyWhenClosed) {
  constexpr int kWidth = 300, kHeight = 400;
  app::FitScreen(engine, kWidth, kHeight);
  app::OpenMatch(engine, {"Quick4", "", 1});
  std::string error;
  auto target = platform::sdl::OffscreenTarget::Create(kWidth, kHeight, &error);
  ASSERT_TRUE(target) << error;
  target->canvas().SetStyle(app::MatchArtStyle());

  const Rgba8 overlay{26, 31, 51, 255};
  for (const auto& [state, covered] : {std::pair{"Closed", true}, std::pair{"Open", false}}) {
    SCOPED_TRACE(state);
    TransitionManager::instance()->animator->Play(state);
    target->BeginFrame();
    platform::render::SceneRenderer().Draw(engine, target->canvas());
    // A corner of the background and the middle of the board.
    for (const auto& [x, y] : {std::pair{2, 2}, std::pair{kWidth / 2, kHeight / 2}}) {
      const Rgba8 p = target->PixelAt(x, y);
      EXPECT_EQ(Distance(p, overlay) < 12, covered) << x << "," << y << ": " << p;
    }
  }
}

TEST_F(SdlSceneTest, InterstitialCoversEverythingAndTheBannerLiesAlongTheBottom) {
  constexpr int kWidth = 540, kHeight = 960;
  app::FitScreen(engine, kWidth, kHeight);
  app::OpenMatch(engine, {"Quick4", "", 1});
  ASSERT_TRUE(platform::RunUntil(
      engine, [] { return AdmobAdManager::instance()->InterstitialState() == "ready"; }, 10));
  std::string error;
  auto target = platform::sdl::OffscreenTarget::Create(kWidth, kHeight, &error);
  ASSERT_TRUE(target) << error;
  target->canvas().SetStyle(app::MatchArtStyle());
  const platform::render::SceneRenderer renderer = app::GameRenderer();

  TransitionManager::instance()->animator->Play("Closed");
  AdmobAdManager::instance()->ShowInterstitialAd();
  target->BeginFrame();
  renderer.Draw(engine, target->canvas());
  const Rgba8 overlay{26, 31, 51, 255};
  const Rgba8 card = target->PixelAt(kWidth / 2, kHeight * 3 / 4);
  EXPECT_GT(Distance(card, overlay), 300) << card;
  const platform::render::PixelRect close =
      platform::render::AdvertRenderer::CloseButton(kWidth, kHeight);
  // Inside the close button's dark disc, between the arms of its X.
  const Rgba8 disc = target->PixelAt(close.x + close.w / 2, close.y + close.h / 5);
  EXPECT_GT(Distance(card, disc), 300) << disc;

  ASSERT_TRUE(engine.adverts().CloseShown());
  TransitionManager::instance()->animator->Play("Open");
  target->BeginFrame();
  renderer.Draw(engine, target->canvas());
  const platform::render::Camera camera =
      platform::render::SceneRenderer::CameraFor(engine, target->canvas());
  const int roomTop = static_cast<int>(camera.ToPixels({0, content::kBannerRoomTop}).y);
  const Rgba8 strip = target->PixelAt(4, kHeight - 2);
  const Rgba8 above = target->PixelAt(4, roomTop);
  EXPECT_GT(strip.r + strip.g + strip.b, 600) << strip;
  EXPECT_GT(Distance(strip, above), 300) << "the strip reaches the scene's content: " << above;
}

TEST_F(SdlSceneTest, OfTwoShownPanelsTheLaterOneIsDrawnWholeOverTheOther) {
  constexpr int kWidth = 540, kHeight = 960;
  app::FitScreen(engine, kWidth, kHeight);
  app::OpenScene(engine, "HomeScreen", "", 1);
  TransitionManager::instance()->animator->Play("Open");
  std::string error;
  auto target = platform::sdl::OffscreenTarget::Create(kWidth, kHeight, &error);
  ASSERT_TRUE(target) << error;
  target->canvas().SetStyle(app::MatchArtStyle());
  const platform::render::Camera camera =
      platform::render::SceneRenderer::CameraFor(engine, target->canvas());
  auto draw = [&] {
    target->BeginFrame();
    platform::render::SceneRenderer().Draw(engine, target->canvas());
  };
  auto at = [&](Vec2 world) {
    const Vec2 p = camera.ToPixels(world);
    return target->PixelAt(static_cast<int>(p.x), static_cast<int>(p.y));
  };
  // The left edge of the settings panel's effects toggle, clear of the exit pop-up's words and
  // buttons, and a bare spot of both panels at the same height.
  const Vec2 sfx = engine.scenes().Find("SfxToggle")->position().xy();
  const Vec2 toggle{sfx.x - 1.1f, sfx.y - 0.1f}, bare{4.8f, sfx.y - 0.1f};

  engine.scenes().Find("SettingPanel")->SetActive(true);
  draw();
  ASSERT_GT(Distance(at(toggle), at(bare)), 40) << at(toggle) << " " << at(bare);

  // The exit pop-up, made after the settings panel, covers it: the toggle does not show
  // through the pop-up, whose contents are all drawn after the panel under it.
  engine.scenes().Find("ExitPopUp")->SetActive(true);
  draw();
  EXPECT_LT(Distance(at(toggle), at(bare)), 12) << at(toggle) << " " << at(bare);
}

}  // namespace

TEST_F(SdlSceneTest, DrawingTellsWhetherThePictureChangesWithTheClock) {
  std::string error;
  auto target = platform::sdl::OffscreenTarget::Create(270, 480, &error);
  ASSERT_TRUE(target) << error;

  {
    platform::Engine empty;
    platform::EngineScope emptyScope(empty);
    app::FitScreen(empty, 270, 480);
    target->BeginFrame();
    EXPECT_FALSE(platform::render::SceneRenderer().Draw(empty, target->canvas()));
  }

  // A person's turn waiting for the dice: the glow breathes and the banner pulses.
  app::FitScreen(engine, 270, 480);
  app::OpenMatch(engine, {"Quick4", "", 1});
  ASSERT_TRUE(platform::RunUntil(
      engine, [this] { return app::AutoPlayer::DiceAwaited(engine); }, 30));
  target->BeginFrame();
  EXPECT_TRUE(platform::render::SceneRenderer().Draw(engine, target->canvas()));
}
