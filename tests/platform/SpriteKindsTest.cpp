// The scene renderer draws a sprite as the kind the engine's SpriteKinds registers for it asks,
// with the animator state, parameter and tween key named there, and an unregistered sprite as
// its plain picture, whatever its object carries.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/EngineFixture.h"
#include "platform/GameObject.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/render/SceneRenderer.h"

namespace {

using platform::AnimatorControllerDef;
using platform::AnimatorState;
using platform::SpriteKind;
using platform::SpriteLook;
using platform::render::PictureLook;
using platform::render::PixelRect;
using platform_test::EngineTest;

// What a draw asks of the canvas: "picture NAME" (with its rectangle and look) or "fill".
struct Call {
  std::string what;
  PixelRect at;
  PictureLook look;
};

class RecordingCanvas : public platform::render::Canvas {
 public:
  std::vector<Call> calls;
  int width() const override { return 100; }
  int height() const override { return 100; }
  void DrawPicture(std::string_view name, PixelRect at, platform::Color,
                   PictureLook look) override {
    calls.push_back({"picture " + std::string(name), at, look});
  }
  void DrawText(std::string_view, platform::Vec2, float, platform::Color, float) override {}
  void FillRect(PixelRect at, platform::Color) override { calls.push_back({"fill", at, {}}); }
  void Clip(std::optional<PixelRect>) override {}
};

class SpriteKindsTest : public EngineTest {
 protected:
  // A token at the origin, one unit wide (10 pixels on the 100-pixel canvas), with a tap
  // area, and an animator holding 4 in "Face", still unless told to roll.
  void OpenToken() {
    LoadNew("Table", [this](platform::SceneManager& s) {
      token = &s.Create("Token");
      token->AddComponent<platform::Image>("token", platform::Vec2{1, 1}, platform::Color{});
      token->AddComponent<platform::TapArea>("Token.Tap", platform::Vec2{1, 1});
      static const auto def = std::make_shared<const AnimatorControllerDef>(AnimatorControllerDef{
          "still",
          {AnimatorState{"still", 0, false, "", ""}, AnimatorState{"roll", 1, false, "", ""}},
          {}});
      animator = &token->AddComponent<platform::Animator>(def);
    });
    animator->SetInteger("Face", 4);
  }
  // What drawing the scene asks of the canvas after the background.
  std::vector<Call> Draw() {
    RecordingCanvas canvas;
    platform::render::SceneRenderer().Draw(engine, canvas);
    EXPECT_FALSE(canvas.calls.empty());
    EXPECT_EQ(canvas.calls.front().what, "picture background");
    return {canvas.calls.begin() + 1, canvas.calls.end()};
  }
  static std::vector<std::string> Names(const std::vector<Call>& calls) {
    std::vector<std::string> names;
    for (const Call& c : calls) names.push_back(c.what);
    return names;
  }

  platform::GameObject* token = nullptr;
  platform::Animator* animator = nullptr;
};

const PixelRect kTokenRect{45, 45, 10, 10};

TEST_F(SpriteKindsTest, EachKindAddsItsOwnTouchesToThePicture) {
  const struct {
    const char* name;
    std::optional<SpriteKind> kind;  // none: "token" is not registered
    std::vector<std::string> calls;
    int variant;  // of the token's picture
  } cases[] = {
      {"unregistered", std::nullopt, {"picture token"}, 0},
      {"plain", SpriteKind{}, {"picture token"}, 0},
      {"a die, waiting",
       SpriteKind{.look = SpriteLook::Die, .state = "roll", .parameter = "Face"},
       {"picture glow", "picture token"},
       4},
      {"a die reading another parameter",
       SpriteKind{.look = SpriteLook::Die, .state = "roll", .parameter = "Other"},
       {"picture glow", "picture token"},
       0},
      {"a panel", SpriteKind{.look = SpriteLook::Panel}, {"fill", "picture token"}, 0},
      {"a walker standing",
       SpriteKind{.look = SpriteLook::Walker, .tween = "Walk"},
       {"picture token"},
       0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine.sprites() = {};
    if (c.kind) engine.sprites().Register("token", *c.kind);
    OpenToken();
    const std::vector<Call> calls = Draw();
    EXPECT_EQ(Names(calls), c.calls);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().at, kTokenRect);
    EXPECT_EQ(calls.back().look.variant, c.variant);
  }
}

TEST_F(SpriteKindsTest, ADieTumblesInItsRollingStateWithoutItsGlow) {
  engine.sprites().Register("token",
                            {.look = SpriteLook::Die, .state = "roll", .parameter = "Face"});
  OpenToken();
  animator->Play("roll");
  Frames(20);
  const std::vector<Call> calls = Draw();
  ASSERT_EQ(Names(calls), std::vector<std::string>{"picture token"});
  EXPECT_GE(calls.back().look.variant, 1);
  EXPECT_LE(calls.back().look.variant, 6);
  EXPECT_GT(calls.back().look.angle, 0);
}

// A walker rises over a shadow while the tween of its key runs, and only then.
TEST_F(SpriteKindsTest, AWalkerIsLiftedOnlyByTheTweenOfItsKey) {
  engine.sprites().Register("token", {.look = SpriteLook::Walker, .tween = "Walk"});
  for (const char* key : {"Walk", "Slide"}) {
    SCOPED_TRACE(key);
    OpenToken();
    platform::TweenParams walk;
    walk.key = key;
    walk.duration = 1;
    engine.tweens().Start(*token, std::move(walk));
    const std::vector<Call> calls = Draw();
    const bool lifted = std::string(key) == "Walk";
    const std::vector<std::string> expected =
        lifted ? std::vector<std::string>{"picture glow", "picture token"}
               : std::vector<std::string>{"picture token"};
    EXPECT_EQ(Names(calls), expected);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().at, lifted ? platform::render::Grown(kTokenRect, 1.2f) : kTokenRect);
  }
}

}  // namespace
