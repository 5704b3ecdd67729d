// The colours the game's art is drawn in, and the shape each team colour carries with it.
#pragma once

#include <string_view>

#include "platform/Graphics.h"
#include "platform/Math.h"

namespace content {

platform::Color TeamColour(std::string_view colour, float alpha = 1.0f);
// Every picture of a colour (its pieces, yard, home column, turn banner and victory panel)
// also carries this shape, so that the game reads in greyscale: Blue a circle, Yellow a
// triangle, Green a square, Red a diamond; anything else none.
platform::Shape TeamShape(std::string_view colour);
// TeamShape as the Image variant that asks the art for it.
int TeamShapeVariant(std::string_view colour);
inline constexpr platform::Color kBoardWhite{0.97f, 0.96f, 0.92f, 1.0f};
inline constexpr platform::Color kInk{0.15f, 0.15f, 0.2f, 1.0f};

}  // namespace content
