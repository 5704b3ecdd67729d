// Pictures drawn through a Painter at exactly the pixel size they are shown at, chosen by name
// from a style's table: the engine's own, and the drawings the content names its sprites by.
// A picture's colour tints the picture's own colours, the way a sprite renderer does.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "platform/Math.h"
#include "platform/Painter.h"

namespace platform::art {

struct ArtStyle;

// One picture to draw over (0, 0) to (w, h) on a clear surface: its colour (the alpha is
// ignored: opacity is applied when the picture is drawn), the variant its image carries (a
// die's face, 0 blank or 1 to 6, or the Shape a colour's picture carries, 0 none) and the
// style it is drawn in.
struct Picture {
  double w;
  double h;
  Color color;
  int variant;
  const ArtStyle& style;
};
using Drawing = void (*)(Painter& p, const Picture& picture);
using PictureTable = std::map<std::string, Drawing, std::less<>>;

// The pictures the engine draws by name itself: "background" (behind every scene), "glow",
// "board_frame" (the rim of a board) and the advertising network's test creatives,
// "advert_strip", "advert_card" and "advert_close".
PictureTable EnginePictures();

struct ArtStyle {
  // The four corners of the finish area in the middle of the board, in the order left,
  // bottom, right, top: colours the pictures cannot take from their objects.
  std::array<Color, 4> boardCentre{Color{0.16f, 0.42f, 0.86f, 1}, Color{0.88f, 0.2f, 0.2f, 1},
                                   Color{0.18f, 0.66f, 0.3f, 1}, Color{0.96f, 0.78f, 0.12f, 1}};
  // The drawing of each picture by name: the engine's own, and those the content adds.
  PictureTable pictures = EnginePictures();
};

// Draws picture `name` over (0, 0) to (w, h) on a clear surface (see Picture). A name the
// style has no drawing for is a rectangle of the colour.
void DrawPicture(Painter& p, std::string_view name, double w, double h, Color color, int variant,
                 const ArtStyle& style);

}  // namespace platform::art
