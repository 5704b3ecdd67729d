// Presses reaching the game: an interstitial's close button first, then what lies at a tap in
// the world, the back key and the keyboard's focus, each logged before what it starts.
#include "session/Presses.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/render/AdvertRenderer.h"
#include "platform/render/Camera.h"

namespace app {

namespace {

// The name of what a press at `target` would reach: none for nothing, or for a panel's
// catch-all that only keeps taps from what lies under it.
std::string PressedName(const platform::Tappable* target) {
  return target && !target->handler().empty() ? target->gameObject().name() : std::string();
}

}  // namespace

void Presses::Pressed(const std::string& name) {
  engine_.log().Write("Pressed: " + name);
  ++count_;
}

int Presses::Covers() {
  int covers = engine_.adverts().shownInterstitial() ? 1 : 0;
  // A modal panel's catch-all: a shown button that calls nothing.
  for (platform::GameObject* o : engine_.scenes().AllObjects()) {
    if (!o->activeInHierarchy()) continue;
    for (const platform::Button* b : o->GetComponents<platform::Button>())
      if (b->enabled() && b->handler().empty()) ++covers;
  }
  return covers;
}

void Presses::Tap(platform::Vec2 point, platform::render::WindowSize output, double now) {
  if (holding(now)) return;
  const int covers = Covers();
  TapThrough(point, output);
  if (Covers() < covers) holdUntil_ = now + kHoldAfterClose;
}

void Presses::TapThrough(platform::Vec2 point, platform::render::WindowSize output) {
  focus_.Hide();
  // A shown interstitial covers the game and takes every tap.
  const bool advert = engine_.adverts().shownInterstitial() != nullptr;
  if (platform::render::AdvertRenderer::TakeTap(engine_.adverts(), point, output.width,
                                                output.height)) {
    if (advert && !engine_.adverts().shownInterstitial()) Pressed("AdvertClose");
    return;
  }
  const platform::render::Camera camera{engine_.system().orthographicSize(),
                                        std::max(output.width, 1), std::max(output.height, 1),
                                        engine_.system().cameraCentre()};
  const platform::Vec2 at = camera.ToWorld(point);
  // Logged first, so that the log shows the press before what it starts.
  const std::string name = PressedName(platform::Input::TopAt(engine_.scenes(), at));
  if (!name.empty()) Pressed(name);
  engine_.input().Tap(engine_.scenes(), engine_.handlers(), at);
}

void Presses::Back() {
  Pressed("back key");
  // The back key closes a shown interstitial, as on a phone, and goes no further.
  if (engine_.adverts().CloseShown()) return;
  engine_.input().PressBack();
}

void Presses::Key(platform::Key key) {
  // Under a shown interstitial only the back key (which closes it) counts.
  if (engine_.adverts().shownInterstitial()) return;
  const std::string name = PressedName(focus_.Target(key, engine_.scenes()));
  if (!name.empty()) Pressed(name);
  focus_.Press(key, engine_.scenes(), engine_.handlers());
}

}  // namespace app
