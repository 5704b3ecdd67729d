// The layered canvas shows what drawing every call would show, frame after frame, however
// the calls change and whatever the surface loses; and in a run of alike frames it draws
// the still opening once and copies it after that.
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "platform/Random.h"
#include "platform/render/LayeredCanvas.h"

namespace {

using platform::Color;
using platform::Vec2;
using platform::render::LayeredCanvas;
using platform::render::PixelRect;

// A surface whose pictures are lists of what was drawn on them, each with the clip it was
// drawn under.
class ListSurface : public platform::render::LayerSurface {
 public:
  std::vector<std::string> screen, layer;
  bool kept = false;
  int layerDrawings = 0;
  int sent = 0;  // calls drawn on the screen, the layer's copy counting as one

  int width() const override { return 100; }
  int height() const override { return 100; }
  void DrawPicture(std::string_view name, PixelRect at, Color color,
                   platform::render::PictureLook look) override {
    Draw("picture " + std::string(name) + Rect(at) + Colour(color) + " " +
         std::to_string(look.variant) + " " + std::to_string(look.angle) + " " +
         std::to_string(look.scale));
  }
  void DrawText(std::string_view text, Vec2 centre, float heightPx, Color color) override {
    Draw("text " + std::string(text) + " " + std::to_string(centre.x) + " " +
         std::to_string(centre.y) + " " + std::to_string(heightPx) + Colour(color));
  }
  void FillRect(PixelRect at, Color color) override { Draw("fill" + Rect(at) + Colour(color)); }
  void Clip(std::optional<PixelRect> clip) override {
    (inLayer_ ? layerClip_ : screenClip_) = clip ? Rect(*clip) : "";
  }

  bool LayerKept() const override { return kept; }
  void BeginLayer() override {
    inLayer_ = true;
    layer.clear();
    layerClip_ = "";
    ++layerDrawings;
  }
  void EndLayer() override {
    inLayer_ = false;
    kept = true;
  }
  void ShowLayer() override {
    screen = layer;
    screenClip_ = "";
    ++sent;
  }

  // What a new output size or a font does: the layer no longer shows what was drawn into it.
  void Lose() {
    kept = false;
    layer = {"lost"};
  }
  void Clear() { screen.clear(), screenClip_ = "", sent = 0; }

 private:
  void Draw(const std::string& what) {
    if (inLayer_) {
      layer.push_back(what + " clip" + layerClip_);
    } else {
      screen.push_back(what + " clip" + screenClip_);
      ++sent;
    }
  }
  static std::string Rect(PixelRect r) {
    char s[64];
    std::snprintf(s, sizeof s, " [%d %d %d %d]", r.x, r.y, r.w, r.h);
    return s;
  }
  static std::string Colour(Color c) {
    char s[64];
    std::snprintf(s, sizeof s, " (%g %g %g %g)", c.r, c.g, c.b, c.a);
    return s;
  }
  bool inLayer_ = false;
  std::string layerClip_, screenClip_;
};

// One drawing call, kept so that a frame can be drawn again and changed.
struct Call {
  int kind;  // 0 picture, 1 text, 2 fill, 3 clip, 4 no clip
  int a, b;  // what varies
};

void Issue(platform::render::Canvas& canvas, const Call& c) {
  const PixelRect r{c.a, c.b, 10, 10};
  const Color colour{0.5f, 0.25f, 1, c.b % 2 ? 1.0f : 0.5f};
  switch (c.kind) {
    case 0:
      canvas.DrawPicture(c.a % 2 ? "block" : "piece", r, colour, {c.b % 7, 0, 1 + c.a % 3 * 0.5f});
      break;
    case 1:
      canvas.DrawText(c.a % 2 ? "Blue" : "Red", {c.a * 1.5f, c.b * 0.5f}, 12, colour);
      break;
    case 2:
      canvas.FillRect(r, colour);
      break;
    case 3:
      canvas.Clip(r);
      break;
    default:
      canvas.Clip(std::nullopt);
      break;
  }
}

// What drawing every call straight onto a fresh surface shows.
std::vector<std::string> Direct(const std::vector<Call>& frame) {
  ListSurface surface;
  for (const Call& c : frame) Issue(surface, c);
  return surface.screen;
}

std::vector<std::string> Layered(LayeredCanvas& canvas, ListSurface& surface,
                                 const std::vector<Call>& frame) {
  surface.Clear();
  canvas.BeginFrame();
  for (const Call& c : frame) Issue(canvas, c);
  canvas.EndFrame();
  return surface.screen;
}

Call RandomCall(platform::Random& random) {
  return {random.Range(0, 5), random.Range(0, 40), random.Range(0, 40)};
}

TEST(LayeredCanvasTest, EveryFrameShowsWhatDrawingEveryCallShows) {
  platform::Random random(7);
  ListSurface surface;
  LayeredCanvas canvas(surface);
  std::vector<Call> frame;
  for (int i = 0; i < 60; ++i) frame.push_back(RandomCall(random));
  int fromLayer = 0;
  for (int n = 0; n < 3000; ++n) {
    SCOPED_TRACE(n);
    // Most frames are the last one with a call or two changed, anywhere; some are new.
    switch (random.Range(0, 8)) {
      case 0:
        frame.insert(frame.begin() + random.Range(0, static_cast<int>(frame.size()) + 1),
                     RandomCall(random));
        break;
      case 1:
        if (!frame.empty()) frame.erase(frame.begin() + random.Range(0, frame.size()));
        break;
      case 2:
        frame.resize(random.Range(0, 80), RandomCall(random));
        break;
      case 3:
        surface.Lose();
        break;
      default:
        if (!frame.empty()) frame[random.Range(0, frame.size())] = RandomCall(random);
        break;
    }
    ASSERT_EQ(Layered(canvas, surface, frame), Direct(frame));
    if (canvas.fromLayer() > 0) ++fromLayer;
  }
  // The layer was in use much of the time.
  EXPECT_GT(fromLayer, 1000);
}

TEST(LayeredCanvasTest, AStillOpeningIsDrawnOnceAndCopiedAfterThat) {
  ListSurface surface;
  LayeredCanvas canvas(surface);
  // A board of 40 calls, then a piece that walks.
  std::vector<Call> frame;
  for (int i = 0; i < 40; ++i) frame.push_back({0, i, i});
  frame.push_back({0, 0, 0});
  for (int step = 0; step < 10; ++step) {
    frame.back() = {0, step, 3};
    EXPECT_EQ(Layered(canvas, surface, frame), Direct(frame));
  }
  EXPECT_EQ(surface.layerDrawings, 1);
  EXPECT_EQ(canvas.fromLayer(), 40u);
  EXPECT_EQ(surface.sent, 2);  // the copy and the piece

  // A shorter still opening than the layer's holds back from using it at all.
  frame[5] = {2, 1, 1};
  EXPECT_EQ(Layered(canvas, surface, frame), Direct(frame));
  EXPECT_EQ(canvas.fromLayer(), 0u);
  // The next frame alike draws the longer opening into the layer again.
  EXPECT_EQ(Layered(canvas, surface, frame), Direct(frame));
  EXPECT_EQ(surface.layerDrawings, 2);
  EXPECT_EQ(canvas.fromLayer(), frame.size());

  // A surface that lost its layer (a new size, a font) is drawn call by call until two
  // frames agree again.
  surface.Lose();
  EXPECT_EQ(Layered(canvas, surface, frame), Direct(frame));
  EXPECT_EQ(surface.layerDrawings, 3);
}

TEST(LayeredCanvasTest, ShortOpeningsAreDrawnCallByCall) {
  ListSurface surface;
  LayeredCanvas canvas(surface);
  std::vector<Call> frame;
  for (int i = 0; i < 30; ++i) frame.push_back({0, i, i});
  for (int step = 0; step < 5; ++step) {
    frame[LayeredCanvas::kShortestLayer - 1] = {0, step, 0};
    EXPECT_EQ(Layered(canvas, surface, frame), Direct(frame));
    EXPECT_EQ(canvas.fromLayer(), 0u);
  }
  EXPECT_EQ(surface.layerDrawings, 0);
}

}  // namespace
