// The colours the game's art is drawn in.
#pragma once

#include <string_view>

#include "platform/Math.h"

namespace content {

platform::Color TeamColour(std::string_view colour, float alpha = 1.0f);
inline constexpr platform::Color kBoardWhite{0.97f, 0.96f, 0.92f, 1.0f};
inline constexpr platform::Color kInk{0.15f, 0.15f, 0.2f, 1.0f};

}  // namespace content
