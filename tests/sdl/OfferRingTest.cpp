// Draws a person's choice off screen and checks that each offered piece's ring shows both a
// dark and a light band, whatever it lies on: a yard spot, the coloured start block and a
// plain light block; so that it reads without colour, in greyscale too.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "app/PlayCommand.h"
#include "dice/DiceController.h"
#include "match/GameVariables.h"
#include "motion/Placement.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/FrameLoop.h"
#include "platform/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/SceneRenderer.h"
#include "platform/sdl/Offscreen.h"
#include "sdl/SdlSceneTest.h"

namespace {

using platform::Vec2;

int Brightness(platform::sdl::Rgba8 p) { return p.r + p.g + p.b; }

TEST_F(SdlSceneTest, OfferedPiecesRingsShowDarkAndLightOnEveryBackground) {
  constexpr int kWidth = 540, kHeight = 960;
  app::FitScreen(engine, kWidth, kHeight);
  app::OpenMatch(engine, {"Quick4", "", 1});
  engine.Frame(platform::kFrameSeconds);
  // Blue: one piece in the yard, one on its start block, one on a plain block; a six
  // offers all of them.
  auto& blue = *GameVariables::bluePlayers();
  ASSERT_TRUE(PlacePiece(*blue[1], 1));
  ASSERT_TRUE(PlacePiece(*blue[2], 4));
  DiceController::forcedValues().push_back(6);
  auto* dice = engine.scenes().Find("Dice");
  ASSERT_TRUE(dice->GetComponent<platform::TapArea>()->Activate(engine.handlers()));
  auto* animator = dice->GetComponent<platform::Animator>();
  for (int i = 0; i < 600 && animator->currentState() == "dice"; ++i)
    engine.Frame(platform::kFrameSeconds);
  ASSERT_TRUE(blue[0]->GetPlayerGameObject()->GetComponent<platform::TapArea>()->enabled());

  std::string error;
  auto target = platform::sdl::OffscreenTarget::Create(kWidth, kHeight, &error);
  ASSERT_TRUE(target) << error;
  target->canvas().SetStyle(app::MatchArtStyle());
  target->BeginFrame();
  platform::render::SceneRenderer().Draw(engine, target->canvas());
  const platform::render::Camera camera =
      platform::render::SceneRenderer::CameraFor(engine, target->canvas());

  for (int k : {0, 1, 2}) {
    SCOPED_TRACE("Blue piece " + std::to_string(k));
    const Vec2 centre = blue[static_cast<size_t>(k)]->GetPlayerGameObject()->position().xy();
    // Out from the piece, past its own rim, through the ring's bands.
    int darkest = 765, lightest = 0;
    for (float r = 0.4f; r <= 0.62f; r += 0.01f)
      for (float a : {0.8f, 2.4f, 3.9f, 5.5f}) {
        const Vec2 p = camera.ToPixels({centre.x + r * std::cos(a), centre.y + r * std::sin(a)});
        const int b = Brightness(target->PixelAt(static_cast<int>(std::lround(p.x)),
                                                 static_cast<int>(std::lround(p.y))));
        darkest = std::min(darkest, b);
        lightest = std::max(lightest, b);
      }
    EXPECT_LT(darkest, 150);
    EXPECT_GT(lightest, 650);
  }
}

}  // namespace
