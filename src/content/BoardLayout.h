// The board's geometry on a 15 x 15 grid of cells: the 52-block ring, five home-column
// blocks and a finish block per colour with their labels, the yards in the corners with
// four spots each, and where each colour's dice spot and banners stand. Blue's yard is at
// the bottom left; colours follow one another round the ring as Blue, Red, Green, Yellow.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"

namespace content {

inline constexpr int kBoardCells = 15;
inline constexpr float kCellSize = 1.0f;

struct BlockCell {
  std::string label;
  int col;  // 0 = left
  int row;  // 0 = bottom
};

// Every block, the ring first (in Blue's step order), then each colour's home column and
// finish block. Worked out once per process.
const std::vector<BlockCell>& BoardBlocks();
// World position of the centre of a cell (the board is centred on the origin).
platform::Vec2 CellCentre(float col, float row);
// The four yard spots of a colour, in world units.
std::array<platform::Vec2, 4> YardSpots(std::string_view colour);
// The centre of a colour's yard, in world units.
platform::Vec2 YardCentre(std::string_view colour);
// Where the dice stands while the colour has the turn, beside the board near its yard.
platform::Vec2 DiceSpot(std::string_view colour);

}  // namespace content
