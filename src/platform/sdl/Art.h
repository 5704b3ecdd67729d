// The game's pictures, drawn in code with cairo (and a few icons from SVG text through
// librsvg) at exactly the pixel size they are shown at. A picture is chosen by its sprite
// name; its colour tints the picture's own colours, the way a sprite renderer does.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/Math.h"

namespace platform::sdl {

// Colours the pictures cannot take from their objects: the four corners of the finish
// area in the middle of the board, in the order left, bottom, right, top.
struct ArtStyle {
  std::array<Color, 4> boardCentre{Color{0.16f, 0.42f, 0.86f, 1}, Color{0.88f, 0.2f, 0.2f, 1},
                                   Color{0.18f, 0.66f, 0.3f, 1}, Color{0.96f, 0.78f, 0.12f, 1}};
};

// Pixels as 0xAARRGGBB words with straight (not premultiplied) alpha, row by row.
struct Raster {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;
};

// Draws picture `name` at w x h pixels. The colour's alpha is ignored: opacity is applied
// when the picture is drawn. `variant` picks a dice face (0 blank, 1 to 6), or for a piece,
// yard, home-column block or banner the Shape it carries (0 none).
Raster DrawArt(std::string_view name, int w, int h, Color color, int variant,
               const ArtStyle& style);

}  // namespace platform::sdl
