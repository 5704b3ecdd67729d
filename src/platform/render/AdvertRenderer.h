// Draws the advertising network's test creatives over the scene: the loaded bottom banner as
// a labelled strip, and a shown interstitial as a full-screen card with a close button that
// alone answers taps while the card is up.
#pragma once

#include <optional>

#include "platform/Adverts.h"
#include "platform/Math.h"
#include "platform/render/Camera.h"
#include "platform/render/Canvas.h"

namespace platform::render {

class AdvertRenderer {
 public:
  // A rectangle of the world: its edges, in world units.
  struct Box {
    float left, right, bottom, top;
  };
  // The banner never reaches above world height `top`: the scenes keep the screen under it
  // free. Unset, the banner is as tall as the network reports.
  void SetBannerRoomTop(std::optional<float> top) { bannerRoomTop_ = top; }
  // Draws what is on screen, the banner first (in `room`, world units, when the scene gives
  // one); the interstitial covers everything.
  void Draw(const Adverts& network, const Camera& camera, Canvas& canvas,
            std::optional<Box> room = std::nullopt) const;

  // Where a banner of `size` goes: along the bottom, centred, as wide as the network reports
  // (at most the output's width) and as tall, but never above the banner room's top. A room
  // the scene gives (its left, right and top edges in world units) holds it instead: centred
  // under it, at most as wide and as tall as it reaches.
  PixelRect BannerRect(AdSize size, const Camera& camera,
                       std::optional<Box> room = std::nullopt) const;
  // The shown interstitial's close button on an output of `width` x `height` pixels: in the
  // card's bottom left corner, where the scenes keep no control a tap after it could reach.
  static PixelRect CloseButton(int width, int height);
  // A tap at `point` (output pixels) while an interstitial is shown goes to the advert, not
  // the game: one on the close button closes it, any other does nothing. Returns whether
  // the advert took the tap.
  static bool TakeTap(Adverts& network, Vec2 point, int width, int height);

 private:
  std::optional<float> bannerRoomTop_;
};

}  // namespace platform::render
