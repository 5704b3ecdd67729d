// Board geometry and block labels.
#include "content/BoardLayout.h"

#include <algorithm>

#include "match/Colours.h"

namespace content {

namespace {

struct Cell {
  int col, row;
};

// Blue's quarter of the ring, from its start block: along the bottom row of the left arm
// towards the centre, down the left column of the bottom arm, then along the bottom edge.
constexpr std::array<Cell, 13> kQuarter = {{{1, 6},
                                            {2, 6},
                                            {3, 6},
                                            {4, 6},
                                            {5, 6},
                                            {6, 5},
                                            {6, 4},
                                            {6, 3},
                                            {6, 2},
                                            {6, 1},
                                            {6, 0},
                                            {7, 0},
                                            {8, 0}}};

// A quarter turn of the board about its centre cell, carrying each colour's part of the
// board onto the next colour's.
Cell Turn(Cell c, int quarters) {
  for (int i = 0; i < quarters; ++i) c = {14 - c.row, c.col};
  return c;
}

// Which quarter of the ring the colour starts in: its place in the order of travel.
int RingQuarter(std::string_view colour) {
  const auto& order = colours::kTravelOrder;
  auto it = std::find(order.begin(), order.end(), colour);
  return it == order.end() ? 0 : static_cast<int>(it - order.begin());
}

std::string CodeOf(std::string_view colour) { return std::string(colours::TeamCode(colour)); }

std::vector<BlockCell> MakeBoardBlocks() {
  std::vector<BlockCell> blocks;
  // Ring position i (0..51) is Blue's step i + 1; each colour starts 13 positions after the
  // one before it. A colour's last ring position (its step 52) lies just before its start
  // and is not on its path: its step 52 is the first block of its home column.
  for (int i = 0; i < 52; ++i) {
    const Cell cell = Turn(kQuarter[static_cast<size_t>(i % 13)], i / 13);
    std::string label;
    for (std::string_view colour : {"Red", "Blue", "Yellow", "Green"}) {
      const int start = 13 * RingQuarter(colour);
      const int step = (i - start + 52) % 52 + 1;
      if (step <= 51) label += CodeOf(colour) + std::to_string(step) + "_";
    }
    blocks.push_back({label, cell.col, cell.row});
  }
  for (std::string_view colour : colours::kTravelOrder) {
    const int q = RingQuarter(colour);
    for (int k = 0; k < 5; ++k) {
      const Cell cell = Turn({1 + k, 7}, q);
      blocks.push_back({CodeOf(colour) + std::to_string(52 + k) + "_", cell.col, cell.row});
    }
    const Cell finish = Turn({6, 7}, q);
    blocks.push_back({CodeOf(colour) + "57_", finish.col, finish.row});
  }
  return blocks;
}

}  // namespace

const std::vector<BlockCell>& BoardBlocks() {
  static const std::vector<BlockCell> blocks = MakeBoardBlocks();
  return blocks;
}

platform::Vec2 CellCentre(float col, float row) {
  const float half = (kBoardCells - 1) / 2.0f;
  return {(col - half) * kCellSize, (row - half) * kCellSize};
}

std::array<platform::Vec2, 4> YardSpots(std::string_view colour) {
  const int q = RingQuarter(colour);
  std::array<platform::Vec2, 4> spots{};
  // Blue's yard covers columns and rows 0 to 5; its spots sit on a 2 x 2 square in the middle.
  const float offsets[4][2] = {{1.5f, 3.5f}, {3.5f, 3.5f}, {1.5f, 1.5f}, {3.5f, 1.5f}};
  for (int k = 0; k < 4; ++k) {
    float c = offsets[k][0], r = offsets[k][1];
    for (int i = 0; i < q; ++i) {
      const float nc = 14 - r, nr = c;
      c = nc;
      r = nr;
    }
    spots[static_cast<size_t>(k)] = CellCentre(c, r);
  }
  return spots;
}

platform::Vec2 YardCentre(std::string_view colour) {
  float c = 2.5f, r = 2.5f;
  for (int i = 0; i < RingQuarter(colour); ++i) {
    const float nc = 14 - r, nr = c;
    c = nc;
    r = nr;
  }
  return CellCentre(c, r);
}

platform::Vec2 DiceSpot(std::string_view colour) {
  const platform::Vec2 yard = YardCentre(colour);
  // Below the board for the bottom yards, above it for the top ones.
  const float y = yard.y < 0 ? -9.0f : 9.0f;
  return {yard.x, y};
}

}  // namespace content
