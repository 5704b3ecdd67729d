// The layered canvas shows what drawing every call in order would show, frame after frame,
// however the calls change and whatever the surface loses; and in a run of alike frames it
// draws the still calls once and copies them after that.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Random.h"
#include "platform/render/LayeredCanvas.h"

namespace {

using platform::Color;
using platform::Vec2;
using platform::render::LayeredCanvas;
using platform::render::PictureLook;
using platform::render::PixelRect;

constexpr int kSide = 64;

// A surface of kSide x kSide pixels, each the mix of everything drawn over it in order, so
// that drawing two overlapping calls the other way round gives other pixels.
class PixelSurface : public platform::render::LayerSurface {
 public:
  using Pixels = std::vector<uint64_t>;
  Pixels screen = Pixels(kSide * kSide), layer = Pixels(kSide * kSide);
  bool kept = false;
  int layerDrawings = 0;
  int sent = 0;  // calls drawn on the screen, the layer's copy counting as one

  int width() const override { return kSide; }
  int height() const override { return kSide; }
  void DrawPicture(std::string_view name, PixelRect at, Color color, PictureLook look) override {
    // What a picture covers: the rectangle, scaled; turned, the square round its corners.
    PixelRect r = look.scale != 1 ? platform::render::Grown(at, look.scale) : at;
    if (look.angle != 0) {
      const int side = static_cast<int>(std::hypot(r.w, r.h));
      r = {r.x + r.w / 2 - side / 2, r.y + r.h / 2 - side / 2, side, side};
    }
    Paint(r,
          Hash(std::string(name), at.x, at.y, at.w, at.h,
               look.variant * 1000 + static_cast<int>(look.angle * 10 + look.scale * 100),
               Byte(color.a)),
          false);
  }
  void DrawText(std::string_view text, Vec2 centre, float heightPx, Color color,
                float scale) override {
    // Glyphs of about half their size, and a shadow below.
    const int w = static_cast<int>(0.5f * heightPx * scale * text.size());
    const int h = static_cast<int>(heightPx * scale * 0.9f);
    const PixelRect r{static_cast<int>(centre.x) - w / 2, static_cast<int>(centre.y) - h / 2, w, h};
    Paint({r.x + 1, r.y + 1, r.w, r.h}, 77, false);
    Paint(r,
          Hash(std::string(text), r.x, r.y, r.w, r.h, static_cast<int>(scale * 100), Byte(color.a)),
          false);
  }
  void FillRect(PixelRect at, Color color) override {
    Paint(at, Hash("fill", at.x, at.y, at.w, at.h, 0, Byte(color.a)), color.a >= 1);
  }
  void Clip(std::optional<PixelRect> clip) override {
    (inLayer_ ? layerClip_ : screenClip_) = clip;
  }

  bool LayerKept() const override { return kept; }
  void BeginLayer() override {
    inLayer_ = true;
    std::fill(layer.begin(), layer.end(), 0);
    layerClip_.reset();
    ++layerDrawings;
  }
  void EndLayer() override {
    inLayer_ = false;
    kept = true;
  }
  void ShowLayer() override {
    screen = layer;
    screenClip_.reset();
    ++sent;
  }
  // What a new output size or a font does: the layer no longer shows what was drawn into it.
  void Lose() {
    kept = false;
    std::fill(layer.begin(), layer.end(), 99);
  }
  bool clipped() const { return screenClip_.has_value(); }

 private:
  static int Byte(float v) { return static_cast<int>(v * 255); }
  static uint64_t Hash(const std::string& s, int a, int b, int c, int d, int e, int f) {
    uint64_t h = std::hash<std::string>{}(s);
    for (int v : {a, b, c, d, e, f}) h = (h ^ static_cast<uint32_t>(v)) * 0x100000001b3ULL;
    return h | 1;
  }
  void Paint(PixelRect r, uint64_t value, bool opaque) {
    Pixels& pixels = inLayer_ ? layer : screen;
    const std::optional<PixelRect>& clip = inLayer_ ? layerClip_ : screenClip_;
    if (!inLayer_) ++sent;
    for (int y = std::max(r.y, 0); y < std::min(r.y + r.h, kSide); ++y) {
      for (int x = std::max(r.x, 0); x < std::min(r.x + r.w, kSide); ++x) {
        if (clip &&
            (x < clip->x || x >= clip->x + clip->w || y < clip->y || y >= clip->y + clip->h))
          continue;
        uint64_t& p = pixels[y * kSide + x];
        p = opaque ? value : (p * 31 + value) * 0x9e3779b97f4a7c15ULL;
      }
    }
  }
  bool inLayer_ = false;
  std::optional<PixelRect> layerClip_, screenClip_;
};

// One drawing call, kept so that a frame can be drawn again and changed.
struct Call {
  int kind;  // 0 picture, 1 text, 2 fill, 3 clip, 4 no clip, 5 scaled or turned picture
  int x, y, size;
  int look = 0;  // a picture's variant, turn and scale
};

void Issue(platform::render::Canvas& canvas, const Call& c) {
  const PixelRect r{c.x, c.y, c.size, c.size};
  const Color colour{0.5f, 0.25f, 1, c.size % 2 ? 1.0f : 0.5f};
  switch (c.kind) {
    case 0:
      canvas.DrawPicture(c.x % 2 ? "block" : "piece", r, colour, {c.look % 3, 0, 1});
      break;
    case 1:
      canvas.DrawText(c.x % 2 ? "Blue" : "No move", {c.x * 1.0f, c.y * 1.0f}, c.size * 0.5f, colour,
                      1 + c.look % 3 * 0.5f);
      break;
    case 2:
      canvas.FillRect(r, colour);
      break;
    case 3:
      canvas.Clip(PixelRect{c.x, c.y, c.size * 2, c.size * 2});
      break;
    case 4:
      canvas.Clip(std::nullopt);
      break;
    default:
      canvas.DrawPicture("dice", r, colour, {1, c.look % 2 ? 30.0f : 0.0f, 1 + c.look % 3 * 0.5f});
      break;
  }
}

// A frame opens by covering the whole output, as the scene's background does.
void Cover(platform::render::Canvas& canvas) {
  canvas.FillRect({0, 0, kSide, kSide}, Color{0.1f, 0.2f, 0.3f, 1});
}

// What drawing every call straight onto the surface shows.
PixelSurface::Pixels Direct(const std::vector<Call>& frame) {
  PixelSurface surface;
  Cover(surface);
  for (const Call& c : frame) Issue(surface, c);
  return surface.screen;
}

PixelSurface::Pixels Layered(LayeredCanvas& canvas, PixelSurface& surface,
                             const std::vector<Call>& frame) {
  surface.sent = 0;
  canvas.BeginFrame();
  Cover(canvas);
  for (const Call& c : frame) Issue(canvas, c);
  canvas.EndFrame();
  EXPECT_FALSE(surface.clipped()) << "the next frame would start clipped";
  return surface.screen;
}

Call RandomCall(platform::Random& random) {
  return {random.Range(0, 6), random.Range(-8, kSide), random.Range(-8, kSide), random.Range(1, 16),
          random.Range(0, 6)};
}

class LayeredCanvasRun : public testing::TestWithParam<uint64_t> {};

TEST_P(LayeredCanvasRun, EveryFrameShowsWhatDrawingEveryCallInOrderShows) {
  platform::Random random(GetParam());
  PixelSurface surface;
  LayeredCanvas canvas(surface);
  std::vector<Call> frame;
  for (int i = 0; i < 50; ++i) frame.push_back(RandomCall(random));
  int fromLayer = 0;
  for (int n = 0; n < 3000; ++n) {
    SCOPED_TRACE(n);
    // Most frames are the last one with a call or two changed, anywhere, a call moved a
    // little (as a walking piece is) or turned or scaled; some are new.
    const auto any = [&] { return random.Range(0, static_cast<int>(frame.size())); };
    switch (random.Range(0, 10)) {
      case 0:
        frame.insert(frame.begin() + random.Range(0, static_cast<int>(frame.size()) + 1),
                     RandomCall(random));
        break;
      case 1:
        if (!frame.empty()) frame.erase(frame.begin() + any());
        break;
      case 2:
        frame.resize(random.Range(0, 80), RandomCall(random));
        break;
      case 3:
        surface.Lose();
        break;
      case 4:
        if (!frame.empty()) frame[any()] = RandomCall(random);
        break;
      case 5:
        if (!frame.empty()) frame[any()].look += random.Range(1, 3);
        break;
      default:
        if (!frame.empty()) {
          Call& c = frame[any()];
          c.x += random.Range(-3, 4);
          c.y += random.Range(-3, 4);
        }
        break;
    }
    ASSERT_EQ(Layered(canvas, surface, frame), Direct(frame));
    if (canvas.fromLayer() > 0) ++fromLayer;
  }
  // The layer was in use much of the time.
  EXPECT_GT(fromLayer, 1000);
}

INSTANTIATE_TEST_SUITE_P(Seeds, LayeredCanvasRun, testing::Values(7, 8, 9, 10));

TEST(LayeredCanvasTest, StillCallsAreDrawnOnceAndCopiedAfterThat) {
  PixelSurface surface;
  LayeredCanvas canvas(surface);
  // A board of cells along the top, a piece walking over them, and after it a banner far
  // from its path and a dice on it.
  std::vector<Call> frame;
  for (int i = 0; i < 30; ++i) frame.push_back({0, i * 2, 0, 4});
  frame.push_back({0, 0, 1, 5});      // the piece
  frame.push_back({0, 10, 50, 10});   // the banner
  frame.push_back({5, 40, 0, 6, 1});  // the dice, turned
  for (int step = 0; step < 10; ++step) {
    frame[30].x = 30 + step * 2;
    EXPECT_EQ(Layered(canvas, surface, frame), Direct(frame));
  }
  EXPECT_EQ(surface.layerDrawings, 1);
  // The background, the cells and the banner; the dice is drawn after the piece, over it
  // if they meet.
  EXPECT_EQ(canvas.fromLayer(), 32u);
  EXPECT_EQ(surface.sent, 3);  // the copy, the piece and the dice

  // A surface that lost its layer (a new size, a font) is drawn again.
  surface.Lose();
  EXPECT_EQ(Layered(canvas, surface, frame), Direct(frame));
  EXPECT_EQ(surface.layerDrawings, 2);
}

TEST(LayeredCanvasTest, FewStillCallsAreDrawnCallByCall) {
  PixelSurface surface;
  LayeredCanvas canvas(surface);
  std::vector<Call> frame;
  for (int i = 0; i < 30; ++i) frame.push_back({2, i * 2, 0, 4});
  for (int step = 0; step < 5; ++step) {
    // A full-width band moved each frame, over all but the first few cells.
    frame[LayeredCanvas::kShortestLayer - 3] = {2, -step, 0, kSide};
    EXPECT_EQ(Layered(canvas, surface, frame), Direct(frame));
    EXPECT_EQ(canvas.fromLayer(), 0u);
  }
  EXPECT_EQ(surface.layerDrawings, 0);
}

}  // namespace
