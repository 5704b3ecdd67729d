// The transition overlay and the screen frame of a scene.
#include "content/TransitionOverlay.h"

#include "content/Animations.h"
#include "platform/Animator.h"
#include "platform/Graphics.h"
#include "screens/CameraSizeHandler.h"
#include "screens/TransitionManager.h"

namespace content {

using platform::GameObject;

namespace {

// Over everything else in every scene.
constexpr int kOverlayOrder = 1000;

}  // namespace

GameObject& AddTransitionOverlay(platform::SceneManager& s, platform::Vec2 view) {
  GameObject& overlay = s.Create("TransitionOverlay");
  // The renderer spreads the "transition" picture over the whole screen, as far as the
  // animation has covered it.
  overlay.AddComponent<platform::Image>("transition", view, platform::Color{0.1f, 0.12f, 0.2f, 1},
                                        kOverlayOrder);
  overlay.AddComponent<platform::Animator>(TransitionAnimation());
  overlay.AddComponent<TransitionManager>();

  GameObject& frame = s.Create("ScreenFrame");
  frame.AddComponent<platform::Image>("frame", view, platform::Color{1, 1, 1, 0});
  frame.AddComponent<CameraSizeHandler>().Container = &frame;
  return frame;
}

}  // namespace content
