// Each colour carries a shape of its own on every picture of it (pieces, yard, home column,
// turn banner and victory panel), so that the match reads without colour; and each turn
// banner says whose seat it is.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "content/Palette.h"
#include "match/SeatMark.h"
#include "platform/Graphics.h"
#include "support/MatchFixture.h"

namespace {

using platform::Shape;

class ColourShapes : public MatchFixture {
 protected:
  int VariantOf(const std::string& name) {
    platform::GameObject* o = engine.scenes().Find(name);
    EXPECT_NE(o, nullptr) << name;
    auto* image = o ? o->GetComponent<platform::Image>() : nullptr;
    return image ? image->variant() : -1;
  }
  std::string SeatOf(const std::string& colour) {
    auto* text = engine.scenes().Find(colour + "Seat")->GetComponent<platform::Text>();
    return text->text();
  }
};

TEST_F(ColourShapes, EveryPictureOfAColourCarriesItsOwnShape) {
  const std::pair<const char*, Shape> mapping[] = {{"Blue", Shape::Circle},
                                                   {"Yellow", Shape::Triangle},
                                                   {"Green", Shape::Square},
                                                   {"Red", Shape::Diamond}};
  Open("Quick4", false);
  std::set<Shape> seen;
  for (const auto& [colour, shape] : mapping) {
    SCOPED_TRACE(colour);
    EXPECT_EQ(content::TeamShape(colour), shape);
    seen.insert(shape);
    const int v = static_cast<int>(shape);
    for (int k = 1; k <= 4; ++k)
      EXPECT_EQ(VariantOf(colour + std::string("Piece") + std::to_string(k)), v);
    EXPECT_EQ(VariantOf(std::string("Yard_") + colour), v);
    EXPECT_EQ(VariantOf(colour + std::string("Player")), v);
    EXPECT_EQ(VariantOf(colour), v);  // the victory panel's banner of that colour
    // The five home-column blocks, steps 52 to 56; the finish block in the middle is bare.
    const std::string code(1, static_cast<char>(colour[0] | 0x20));
    for (int step = 52; step <= 56; ++step)
      EXPECT_EQ(VariantOf(code + std::to_string(step) + "_"), v) << step;
    EXPECT_EQ(VariantOf(code + "57_"), 0);
  }
  EXPECT_EQ(seen.size(), 4u) << "two colours share a shape";
  EXPECT_EQ(content::TeamShape("Purple"), Shape::None);
  // A block every colour passes carries no shape.
  EXPECT_EQ(VariantOf(engine.scenes().FindAllWithTag("Blocks").front()->name()), 0);
}

TEST_F(ColourShapes, EachBannerSaysWhetherAPersonOrTheComputerPlaysIt) {
  struct Case {
    const char* game;
    bool isComputer;
    std::vector<std::string> computer;
  };
  const Case cases[] = {{"QuickAI", true, {"Yellow", "Green", "Red"}},
                        {"QuickAI2p", true, {"Green"}},
                        {"Quick4", false, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.game);
    Open(c.game, c.isComputer, c.computer);
    engine.Frame(platform::kFrameSeconds);
    for (const char* colour : {"Blue", "Yellow", "Green", "Red"}) {
      const bool cpu = std::find(c.computer.begin(), c.computer.end(), colour) != c.computer.end();
      const std::string word = cpu ? "CPU" : c.isComputer ? "You" : "";
      EXPECT_EQ(SeatMark::SeatWord(colour), word) << colour;
      // Banners of colours not in play are hidden and never fill their word in.
      if (engine.scenes().Find(colour + std::string("Player"))->activeInHierarchy()) {
        EXPECT_EQ(SeatOf(colour), word) << colour;
      }
    }
  }
}

}  // namespace
