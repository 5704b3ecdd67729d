// The game's pictures, drawn through a Painter at exactly the pixel size they are shown at.
// A picture is chosen by its sprite name; its colour tints the picture's own colours, the
// way a sprite renderer does.
#pragma once

#include <array>
#include <string_view>

#include "platform/Math.h"
#include "platform/Painter.h"

namespace platform::art {

// Colours the pictures cannot take from their objects: the four corners of the finish
// area in the middle of the board, in the order left, bottom, right, top.
struct ArtStyle {
  std::array<Color, 4> boardCentre{Color{0.16f, 0.42f, 0.86f, 1}, Color{0.88f, 0.2f, 0.2f, 1},
                                   Color{0.18f, 0.66f, 0.3f, 1}, Color{0.96f, 0.78f, 0.12f, 1}};
};

// Draws picture `name` over (0, 0) to (w, h) on a clear surface. The colour's alpha is
// ignored: opacity is applied when the picture is drawn. `variant` picks a dice face (0
// blank, 1 to 6), or for a piece, yard, home-column block or banner the Shape it carries (0
// none). An unknown name is a rectangle of the colour.
void DrawPicture(Painter& p, std::string_view name, double w, double h, Color color, int variant,
                 const ArtStyle& style);

}  // namespace platform::art
