// The game's sprites as the content registers them: every picture a scene shows has a drawing
// in the game's art style, and the animator state, parameter and tween key the sprite kinds
// follow are the ones the dice and the pieces use in a match.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Graphics.h"
#include "session/GameSetup.h"
#include "support/MatchFixture.h"

namespace {

using platform::SpriteLook;

class Sprites : public MatchFixture {};

TEST_F(Sprites, EveryPictureTheScenesShowHasADrawing) {
  const platform::art::ArtStyle style = app::MatchArtStyle();
  for (const char* scene : {"HomeScreen", "GameSelection", "GamePlay"}) {
    SCOPED_TRACE(scene);
    if (std::string(scene) == "GamePlay")
      Open("Quick4", false);
    else
      ASSERT_TRUE(engine.scenes().LoadScene(scene));
    for (const platform::GameObject* o : engine.scenes().AllObjects())
      for (const platform::Image* image : o->GetComponents<platform::Image>()) {
        // A full-screen overlay is a fill, and a picture never seen needs no drawing.
        if (engine.sprites().Of(image->sprite()).look == SpriteLook::Overlay) continue;
        if (image->color().a <= 0) continue;
        EXPECT_TRUE(style.pictures.contains(image->sprite()))
            << o->name() << " shows '" << image->sprite() << "'";
      }
  }
}

TEST_F(Sprites, TheDiceAndPieceKindsFollowTheNamesTheMatchUses) {
  const platform::SpriteKind& dice = engine.sprites().Of("dice");
  const platform::SpriteKind& piece = engine.sprites().Of("piece");
  ASSERT_EQ(dice.look, SpriteLook::Die);
  ASSERT_EQ(piece.look, SpriteLook::Walker);

  Open("QuickAI", true, {"Yellow", "Green", "Red"});
  Wait(0.1);
  const auto* animator = engine.scenes().Find("Dice")->GetComponent<platform::Animator>();
  ASSERT_NE(animator, nullptr);
  Force(6);
  ASSERT_TRUE(Roll());
  Wait(0.1);
  EXPECT_EQ(animator->currentState(), dice.state) << "the dice rolls in another state";
  Settle();
  ASSERT_TRUE(app::AutoPlayer::ChoiceAwaited());
  EXPECT_EQ(animator->GetInteger(dice.parameter), 6) << "the face is held in another parameter";

  ASSERT_TRUE(Tap("Blue", 0));
  Wait(0.1);
  EXPECT_TRUE(engine.tweens().Running(*Piece("Blue", 0).GetPlayerGameObject(), piece.tween))
      << "the piece walks by a tween of another key";
}

// The turn banner pulses in the state the content registers, and the overlay covers the
// screen through the states the transition's animator passes.
TEST_F(Sprites, TheBannersPulseAndTheOverlayCoversInTheStatesTheirAnimatorsPlay) {
  Open("QuickAI", true, {"Yellow", "Green", "Red"});
  Wait(0.5);
  const auto* banner = engine.scenes().Find("BluePlayer")->GetComponent<platform::Animator>();
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(banner->currentState(), engine.sprites().pulseState());

  const platform::SpriteKind::Cover& cover = engine.sprites().Of("transition").cover;
  platform::GameObject* overlay = engine.scenes().Find("TransitionOverlay");
  ASSERT_NE(overlay, nullptr);
  ASSERT_EQ(overlay->GetComponent<platform::Image>()->sprite(), "transition");
  const auto* animator = overlay->GetComponent<platform::Animator>();
  ASSERT_NE(animator, nullptr);
  ASSERT_TRUE(engine.handlers().CallInScene(engine.scenes(), "VictoryController.ReturnHome"));
  std::vector<std::string> seen;
  for (int frame = 0; frame < 180; ++frame) {
    if (seen.empty() || seen.back() != animator->currentState())
      seen.push_back(animator->currentState());
    Wait(platform::kFrameSeconds);
  }
  // (It stays closed for no frame at all while the next scene loads.)
  for (const std::string& state : {cover.closing, cover.opening})
    EXPECT_NE(std::find(seen.begin(), seen.end(), state), seen.end()) << state;
  EXPECT_FALSE(cover.closed.empty());
}

}  // namespace
