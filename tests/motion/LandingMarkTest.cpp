// The landing mark: on the block the focused offered piece would land on (step 1 from the
// yard), on a chosen piece's destination while it walks, and hidden once it has landed or when
// the focus is on nothing offered.
#include <gtest/gtest.h>

#include <optional>

#include "MotionFixture.h"
#include "motion/LandingMark.h"
#include "platform/GameObject.h"
#include "platform/Input.h"

namespace motion_test {
namespace {

using LandingMarkTest = MotionFixture;

TEST_F(LandingMarkTest, MarksTheFocusedOrChosenPiecesLandingBlock) {
  Open("Quick4", false);
  Place("Blue", 0, 10);
  Place("Blue", 1, 20);
  Force(6);
  ASSERT_TRUE(Roll());
  Settle();
  const platform::GameObject& mark = *engine.scenes().Find("LandingMark");
  const auto markedAt = [&]() -> std::optional<platform::Vec2> {
    if (!mark.activeInHierarchy()) return std::nullopt;
    return mark.position().xy();
  };
  const auto focusOn = [&](int k) {
    engine.input().SetHighlighted(Piece("Blue", k).GetPlayerGameObject()->serial());
    ASSERT_TRUE(engine.handlers().CallInScene(engine.scenes(), "LandingMark.Follow"));
  };
  EXPECT_EQ(markedAt(), std::nullopt) << "nothing focused";
  const struct {
    int piece;
    int landing;
  } cases[] = {{0, 16}, {1, 26}, {2, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.piece);
    focusOn(c.piece);
    EXPECT_EQ(markedAt(), Block("Blue", c.landing)->position().xy());
  }
  engine.input().SetHighlighted(std::nullopt);
  ASSERT_TRUE(engine.handlers().CallInScene(engine.scenes(), "LandingMark.Follow"));
  EXPECT_EQ(markedAt(), std::nullopt);

  ASSERT_TRUE(Tap("Blue", 1));
  Wait(0.3);
  EXPECT_EQ(markedAt(), Block("Blue", 26)->position().xy()) << "while it walks";
  Settle();
  EXPECT_EQ(markedAt(), std::nullopt) << "landed";
}

}  // namespace
}  // namespace motion_test
