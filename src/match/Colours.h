// The four colours in their two orders, their pieces, their one-letter team codes and the
// eight safe block labels.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace colours {

inline constexpr std::array<std::string_view, 4> kDefaultOrder = {"Blue", "Yellow", "Green", "Red"};
// Every colour has this many pieces.
inline constexpr int kPiecesPerColour = 4;

// The order in which the colours' start blocks follow one another along the direction of
// travel: the turn order of the quick game types.
inline constexpr std::array<std::string_view, 4> kTravelOrder = {"Blue", "Red", "Green", "Yellow"};

// The safe labels: steps 1 and 9 of every colour, in the registry's order.
inline constexpr std::array<std::string_view, 8> kSafeLabels = {
    "r14_b27_y40_g1_", "r9_b22_y35_g48_", "r1_b14_y27_g40_", "r48_b9_y22_g35_",
    "r22_b35_y48_g9_", "r27_b40_y1_g14_", "r35_b48_y9_g22_", "r40_b1_y14_g27_"};

// "b", "y", "g" or "r"; "y" for anything that is not one of the other three colours.
std::string_view TeamCode(std::string_view colour);

// The text that names step `step` of the colour with this team code in a block label
// ("b12_").
std::string StepEntry(std::string_view teamCode, int step);

bool IsSafeLabel(std::string_view blockName);

}  // namespace colours
