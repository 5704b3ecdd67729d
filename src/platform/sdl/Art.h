// The game's pictures (platform/art/Art.h) rasterised with cairo at exactly the pixel size
// they are shown at, as pixels SDL takes.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/Math.h"
#include "platform/art/Art.h"

namespace platform::sdl {

using ArtStyle = art::ArtStyle;

// Pixels as 0xAARRGGBB words with straight (not premultiplied) alpha, row by row.
struct Raster {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;
};

// Draws picture `name` at w x h pixels (see art::DrawPicture for the colour and variant).
Raster DrawArt(std::string_view name, int w, int h, Color color, int variant,
               const ArtStyle& style);

}  // namespace platform::sdl
