// A Canvas that keeps the still part of the picture: it notes a frame's drawing calls, and
// when they open with the same calls as the frame before (the board under a walking piece),
// it draws those once into the surface's layer and, while later frames keep opening with
// them, copies the layer and draws only the calls after it. A call is reused only when it is
// equal in every field, so what is shown is always what drawing every call would show.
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
  // Frames whose still opening is shorter than this many calls are drawn call by call: the
  // layer's copy would cost more than it saves.
  static constexpr std::size_t kShortestLayer = 16;

  explicit LayeredCanvas(LayerSurface& surface) : surface_(surface) {}

  // A frame is the calls between BeginFrame and EndFrame, which draws them on the surface.
  void BeginFrame();
  void EndFrame();
  // How many calls of the last frame came from the layer (0: none).
  std::size_t fromLayer() const { return shown_; }

  int width() const override { return surface_.width(); }
  int height() const override { return surface_.height(); }
  void DrawPicture(std::string_view name, PixelRect at, Color color,
                   PictureLook look = {}) override;
  void DrawText(std::string_view text, Vec2 centre, float heightPx, Color color) override;
  void FillRect(PixelRect at, Color color) override;
  void Clip(std::optional<PixelRect> clip) override;

 private:
  struct Call {
    enum class Kind { Picture, Text, Fill, Clip, NoClip };
    Kind kind;
    std::string name;  // the picture, or the text
    PixelRect rect;
    Color color;
    PictureLook look;
    Vec2 centre;
    float height = 0;
    friend bool operator==(const Call& a, const Call& b) {
      return a.kind == b.kind && a.name == b.name && a.rect == b.rect && Same(a.color, b.color) &&
             a.look.variant == b.look.variant && a.look.angle == b.look.angle &&
             a.look.scale == b.look.scale && a.centre.x == b.centre.x && a.centre.y == b.centre.y &&
             a.height == b.height;
    }
    static bool Same(Color a, Color b) {
      return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
    }
  };

  // How many calls `a` and `b` open with alike.
  static std::size_t Shared(const std::vector<Call>& a, const std::vector<Call>& b);
  void Send(const Call& call);

  LayerSurface& surface_;
  std::vector<Call> calls_;     // this frame's
  std::vector<Call> previous_;  // the last frame's
  std::vector<Call> layer_;     // what the layer holds
  std::size_t shown_ = 0;
};

}  // namespace platform::render
