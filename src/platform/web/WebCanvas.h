// The Canvas over the page's <canvas>: pictures drawn once through the Canvas 2D painter into
// offscreen canvases at the size they are shown at (the output is at the device's pixel
// density, so are they), kept by name, size, colour and variant while they are in use; lines
// of text drawn once the same way with the canvas's own text drawing; and a layer, an
// offscreen canvas of the output's size.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/art/Art.h"
#include "platform/render/LayerSurface.h"

namespace platform::web {

class WebCanvas : public render::LayerSurface {
 public:
  WebCanvas() = default;
  ~WebCanvas() override;
  WebCanvas(const WebCanvas&) = delete;
  WebCanvas& operator=(const WebCanvas&) = delete;

  void SetStyle(const art::ArtStyle& style);
  // Lets go of every picture, to be drawn again when next shown, and of what the layer
  // shows (a font has arrived).
  void ForgetPictures();
  // Call before drawing a frame on an output of `width` x `height` pixels: lets go of
  // pictures that have not been drawn for a while, and of the layer at a new size.
  void BeginFrame(int width, int height);

  int width() const override { return width_; }
  int height() const override { return height_; }
  void DrawPicture(std::string_view name, render::PixelRect at, Color color,
                   render::PictureLook look) override;
  void DrawText(std::string_view text, Vec2 centre, float heightPx, Color color,
                float scale = 1) override;
  void FillRect(render::PixelRect at, Color color) override;
  void Clip(std::optional<render::PixelRect> clip) override;
  bool LayerKept() const override { return layerKept_; }
  void BeginLayer() override;
  void EndLayer() override;
  void ShowLayer() override;

 private:
  struct Picture {
    int id = 0;
    uint64_t lastUsed = 0;
  };

  art::ArtStyle style_;
  int width_ = 1;
  int height_ = 1;
  uint64_t frame_ = 0;
  bool layerKept_ = false;
  std::unordered_map<std::string, Picture> pictures_;
};

}  // namespace platform::web
