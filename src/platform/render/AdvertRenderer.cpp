// The test creatives' layout and drawing, and the card's own tap handling.
#include "platform/render/AdvertRenderer.h"

#include <algorithm>
#include <cmath>

namespace platform::render {

namespace {

constexpr Color kStripColour{0.86f, 0.88f, 0.93f, 1};
constexpr Color kBackdrop{0.07f, 0.08f, 0.12f, 1};
constexpr Color kCardColour{0.78f, 0.84f, 0.95f, 1};
constexpr Color kCloseColour{0.16f, 0.18f, 0.26f, 1};
constexpr Color kInk{0.13f, 0.15f, 0.22f, 1};
constexpr Color kSoftInk{0.3f, 0.33f, 0.42f, 1};

// At least 1, so sizes scaled from it stay above zero even on an output with no area.
int ShortSide(int width, int height) { return std::max(1, std::min(width, height)); }

// The card inside the screen's margin.
PixelRect Card(int width, int height) {
  // The margin is a twentieth of the shorter side: 1080 x 1920 gives 54, so the card is 972 x 1812
  // at (54, 54).
  const int m = static_cast<int>(std::lround(0.05f * static_cast<float>(ShortSide(width, height))));
  return {m, m, std::max(0, width - 2 * m), std::max(0, height - 2 * m)};
}

// The right and bottom edges are outside, so a rectangle of no width or height holds no point.
bool Inside(PixelRect r, Vec2 p) {
  return p.x >= static_cast<float>(r.x) && p.x < static_cast<float>(r.x + r.w) &&
         p.y >= static_cast<float>(r.y) && p.y < static_cast<float>(r.y + r.h);
}

void DrawInterstitial(Canvas& canvas) {
  const int w = canvas.width(), h = canvas.height();
  const auto s = static_cast<float>(ShortSide(w, h));
  // Fully opaque and drawn first, so it hides the scene and any banner before the card goes on
  // top.
  canvas.FillRect({0, 0, w, h}, kBackdrop);
  canvas.DrawPicture("advert_card", Card(w, h), kCardColour);
  const float cx = static_cast<float>(w) / 2;
  const float top = static_cast<float>(h) * 0.42f;
  canvas.DrawText("Test advert", {cx, top}, 0.1f * s, kInk);
  canvas.DrawText("Interstitial \xE2\x80\x94 close to continue", {cx, top + 0.11f * s}, 0.045f * s,
                  kSoftInk);
  canvas.DrawPicture("advert_close", AdvertRenderer::CloseButton(w, h), kCloseColour);
}

}  // namespace

PixelRect AdvertRenderer::BannerRect(AdSize size, const Camera& camera,
                                     std::optional<Box> room) const {
  int height = std::max(0, size.height);
  int width = std::clamp(size.width, 0, camera.width);
  // A room passed in takes precedence over the stored top; with neither, the reported height
  // stands.
  const std::optional<float> top = room ? std::optional<float>(room->top) : bannerRoomTop_;
  if (top) {
    const float roomTop = camera.ToPixels({0, *top}).y;
    // Whole pixels under the room's top only, so the strip never touches what stands on it.
    const int rise = camera.height - static_cast<int>(std::ceil(roomTop));
    // With an output 1000 pixels high, size 5 and centre at the origin, a top of -4 lands on pixel
    // 900, so a 150 pixel banner is cut to 100. A top below the output gives 0.
    height = std::clamp(rise, 0, height);
  }
  if (!room) return {(camera.width - width) / 2, camera.height - height, width, height};
  const float left = std::max(0.0f, camera.ToPixels({room->left, 0}).x);
  const float right =
      std::min(static_cast<float>(camera.width), camera.ToPixels({room->right, 0}).x);
  // Rounded down so the strip fits between the edges; the inner max keeps the clamp's upper bound
  // from falling below 0 when the room lies off the output.
  width = std::clamp(width, 0, std::max(0, static_cast<int>(std::floor(right - left))));
  const int x = static_cast<int>(std::lround((left + right - static_cast<float>(width)) / 2));
  return {x, camera.height - height, width, height};
}

PixelRect AdvertRenderer::CloseButton(int width, int height) {
  const float s = static_cast<float>(ShortSide(width, height));
  // About a fingertip and a half on a phone, never too small to hit with a mouse.
  const int side = static_cast<int>(std::lround(std::clamp(0.13f * s, 44.0f, 160.0f)));
  // Placed from the same card that is drawn: at 1080 x 1920 the side is 140 and the inset 35,
  // which puts the button at (89, 1691).
  const PixelRect card = Card(width, height);
  const int inset = side / 4;
  return {card.x + inset, card.y + card.h - inset - side, side, side};
}

// The width and height must be those of the canvas drawn on, or the tested button and the visible
// one part ways.
bool AdvertRenderer::TakeTap(Adverts& network, Vec2 point, int width, int height) {
  if (!network.shownInterstitial()) return false;
  if (Inside(CloseButton(width, height), point)) network.CloseShown();
  return true;
}

void AdvertRenderer::Draw(const Adverts& network, const Camera& camera, Canvas& canvas,
                          std::optional<Box> room) const {
  if (const BannerView* banner = network.loadedBanner()) {
    const PixelRect strip = BannerRect(banner->size(), camera, room);
    // A room with no space leaves an empty strip, and then neither picture nor label is drawn.
    if (strip.w > 0 && strip.h > 0) {
      canvas.DrawPicture("advert_strip", strip, kStripColour);
      const Vec2 centre{static_cast<float>(strip.x) + static_cast<float>(strip.w) / 2,
                        static_cast<float>(strip.y) + static_cast<float>(strip.h) / 2};
      canvas.DrawText("Test banner", centre, 0.45f * static_cast<float>(strip.h), kInk);
    }
  }
  if (network.shownInterstitial()) DrawInterstitial(canvas);
}

}  // namespace platform::render
