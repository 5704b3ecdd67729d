// The dice's notes: "No move" shows beside the dice while a roll that moves nothing waits for
// the turn to pass, and goes with the turn; the cleared dice's last value stays readable
// beside the spot it was rolled at until the next roll starts.
#include <gtest/gtest.h>

#include <string_view>

#include "dice/RollNotes.h"
#include "rules/RulesFixture.h"

namespace {

class RollNotes : public rules_test::RulesFixture {
 protected:
  platform::GameObject& Note(const char* name) { return *engine.scenes().Find(name); }
  bool Shown(const char* name) {
    if (std::string_view(name) == "LastRoll") return ::RollNotes::instance()->LastRollShown();
    return Note(name).activeInHierarchy();
  }
  int LastRollFace() { return Note("LastRoll").GetComponent<platform::Image>()->variant(); }
};

TEST_F(RollNotes, NoMoveShowsUntilTheTurnPassesAndTheValueStaysBesideItsSpot) {
  Open("2Player", false);
  EXPECT_FALSE(Shown("NoMoveNote"));
  EXPECT_FALSE(Shown("LastRoll"));
  const platform::Vec3 blueSpot = engine.scenes().Find("Dice")->position();

  // Every Blue piece is in its yard: a 5 moves nothing.
  RollShown(5);
  EXPECT_TRUE(Shown("NoMoveNote"));
  EXPECT_FLOAT_EQ(Note("NoMoveNote").position().x, blueSpot.x);
  EXPECT_LT(Note("NoMoveNote").position().y, blueSpot.y) << "on the side away from the board";
  EXPECT_EQ(GameController::currentTeam(), "Blue");

  Wait(0.6);
  EXPECT_NE(GameController::currentTeam(), "Blue");
  EXPECT_FALSE(Shown("NoMoveNote"));
  EXPECT_TRUE(Shown("LastRoll"));
  EXPECT_EQ(LastRollFace(), 5);
  EXPECT_FLOAT_EQ(Note("LastRoll").position().x, blueSpot.x);

  // The next roll takes the old value away; a roll with moves says nothing of "No move".
  Force(6);
  ASSERT_TRUE(Roll());
  EXPECT_FALSE(Shown("LastRoll"));
  UntilShown();
  EXPECT_FALSE(Shown("NoMoveNote"));
}

}  // namespace
