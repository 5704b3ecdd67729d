// A Canvas that keeps the still part of the picture: it notes a frame's drawing calls, finds
// those the frame before made too, draws them once into the surface's layer, and while later
// frames make them again copies the layer and draws only the other calls over it. A still
// call is taken into the layer only when no other call before it touches the pixels it
// touches, so that drawing it first changes nothing: what is shown is always what drawing
// every call in order would show. A frame's calls must cover the whole output (the scene's
// background does): the copied layer replaces everything under it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Canvas.h"
#include "platform/render/LayerSurface.h"

namespace platform::render {

class LayeredCanvas : public Canvas {
 public:
  // A layer of fewer calls than this is not worth its copy: such frames are drawn call by
  // call, and a layer in use is drawn again only when that would take this many more.
  static constexpr std::size_t kShortestLayer = 16;

  explicit LayeredCanvas(LayerSurface& surface) : surface_(surface) {}

  // A frame is the calls between BeginFrame and EndFrame, which draws them on the surface.
  void BeginFrame();
  void EndFrame();
  // How many calls of the last frame came from the layer (0: none).
  std::size_t fromLayer() const { return fromLayer_; }

  int width() const override { return surface_.width(); }
  int height() const override { return surface_.height(); }
  void DrawPicture(std::string_view name, PixelRect at, Color color,
                   PictureLook look = {}) override;
  void DrawText(std::string_view text, Vec2 centre, float heightPx, Color color,
                float scale = 1) override;
  void FillRect(PixelRect at, Color color) override;
  void Clip(std::optional<PixelRect> clip) override;

  // The pixels a call may touch, as far as this canvas can tell: a picture's rectangle
  // (scaled, and turned), a generous box round a line of text, within the clip. Public for
  // the tests' surface, which must touch no more.
  static PixelRect PictureReach(PixelRect at, PictureLook look);
  static PixelRect TextReach(std::string_view text, Vec2 centre, float heightPx);

 private:
  struct Call {
    enum class Kind { Picture, Text, Fill };
    Kind kind = Kind::Fill;
    std::string name{};  // the picture, or the text
    PixelRect rect{};    // a picture's or a fill's
    Color color{};
    PictureLook look{};  // a text's scale is its look's
    Vec2 centre{};       // a text's
    float height = 0;
    std::optional<PixelRect> clip{};
    PixelRect reach{};                     // derived from the rest
    bool operator==(const Call& b) const;  // alike in all but `reach`
  };
  // A frame's calls parted into those drawn from the layer and the rest, by index.
  struct Parting {
    std::vector<std::size_t> layer, rest;
  };

  // Notes a call that touches no more than `reach`, under the clip in force.
  void Note(Call call, PixelRect reach);
  // The calls of this frame that the layer holds, in its order; nullopt when it cannot serve.
  std::optional<Parting> FromLayer() const;
  // The calls of this frame the last one made too, as many as can be drawn first.
  Parting Still() const;
  void Send(const Call& call);

  LayerSurface& surface_;
  std::optional<PixelRect> clip_;  // for the calls to come
  std::optional<PixelRect> sentClip_;
  std::vector<Call> calls_;     // this frame's
  std::vector<Call> previous_;  // the last frame's
  std::vector<Call> layer_;     // what the layer holds
  std::size_t fromLayer_ = 0;
};

}  // namespace platform::render
