// The Canvas over an SDL renderer: pictures rasterised by Art at their on-screen size and
// text rendered with SDL_ttf (DejaVu Sans Bold, found through fontconfig), both kept as
// textures while they are in use.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/render/Canvas.h"
#include "platform/sdl/Art.h"

struct SDL_Renderer;

namespace platform::sdl {

class SdlCanvas : public render::Canvas {
 public:
  // Draws with `renderer`, which must outlive the canvas.
  explicit SdlCanvas(SDL_Renderer* renderer);
  ~SdlCanvas() override;
  SdlCanvas(const SdlCanvas&) = delete;
  SdlCanvas& operator=(const SdlCanvas&) = delete;

  void SetStyle(const ArtStyle& style);
  // Call before drawing a frame: reads the output size and lets go of textures that have
  // not been drawn for a while.
  void BeginFrame();
  // Whether a font was found; without one, text is not drawn.
  bool hasFont() const;
  // The path of the font file in use (empty when none).
  const std::string& fontPath() const;
  size_t cachedTextures() const;

  int width() const override;
  int height() const override;
  void DrawPicture(std::string_view name, render::PixelRect at, Color color,
                   render::PictureLook look) override;
  void DrawText(std::string_view text, Vec2 centre, float heightPx, Color color,
                float scale = 1) override;
  void FillRect(render::PixelRect at, Color color) override;
  void Clip(std::optional<render::PixelRect> clip) override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The file of the font matching a fontconfig pattern such as "DejaVu Sans:bold", or a
// well-known path to it, or empty.
std::string FindFontFile(const std::string& pattern);

}  // namespace platform::sdl
