// The dice's notes: "No move" shows beside the dice while a roll that moves nothing waits for
// the turn to pass, and goes with the turn; the cleared dice's last value stays readable
// beside the spot it was rolled at until the next roll starts; the seat's line asks a person
// to roll and says why a roll moves nothing.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "dice/RollNotes.h"
#include "match/SeatNames.h"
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
  EXPECT_NEAR(Note("LastRoll").position().x, blueSpot.x, 2.0f) << "beside Blue's spot";
  EXPECT_NEAR(Note("LastRoll").position().y, blueSpot.y, 0.1f);

  // The next roll takes the old value away; a roll with moves says nothing of "No move".
  Force(6);
  ASSERT_TRUE(Roll());
  EXPECT_FALSE(Shown("LastRoll"));
  UntilShown();
  EXPECT_FALSE(Shown("NoMoveNote"));
}

TEST_F(RollNotes, TheSeatLineAsksItsPersonToRollByName) {
  struct Case {
    const char* game;
    bool isComputer;
    const char* storedName;  // Blue's, or none
    const char* prompt;
  };
  const Case cases[] = {
      {"QuickAI2p", true, nullptr, "Your turn: tap to roll"},
      // Against the computer the person is "You", whatever a game among people called Blue.
      {"QuickAI2p", true, "Ann", "Your turn: tap to roll"},
      {"Quick4", false, nullptr, "Blue: tap to roll"},
      {"Quick4", false, "Ann", "Ann: tap to roll"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.game) + (c.storedName ? " named" : ""));
    engine.prefs().Delete(SeatNames::PrefKey("Blue"));
    if (c.storedName) SeatNames::Store("Blue", c.storedName);
    Open(c.game, c.isComputer,
         c.isComputer ? std::vector<std::string>{"Green"} : std::vector<std::string>{});
    engine.Frame(platform::kFrameSeconds);
    ASSERT_EQ(GameController::currentTeam(), "Blue");
    EXPECT_EQ(::RollNotes::Prompt(), c.prompt);
    EXPECT_TRUE(Shown("BluePrompt"));
    EXPECT_FALSE(Shown("BlueSeat")) << "the prompt stands in the mark's place";
    // The roll takes the prompt away and gives the mark back.
    Force(3);
    ASSERT_TRUE(Roll());
    EXPECT_EQ(::RollNotes::Prompt(), "");
    EXPECT_FALSE(Shown("BluePrompt"));
    EXPECT_TRUE(Shown("BlueSeat"));
  }
}

TEST_F(RollNotes, NoMoveSaysWhyWhenItCan) {
  using rules_test::At;
  struct Case {
    const char* what;
    std::vector<At> pieces;
    int roll;
    const char* prompt;
  };
  const std::vector<At> threeHome = {{"Blue", 1, 57}, {"Blue", 2, 57}, {"Blue", 3, 57}};
  auto with = [&threeHome](At last) {
    std::vector<At> all = threeHome;
    all.push_back(last);
    return all;
  };
  std::vector<At> barrier = with({"Blue", 0, 20});
  // Blue's step 24 is an unsafe block: two Red pieces there stop the 4.
  barrier.push_back({"Red", 0, 11});
  barrier.push_back({"Red", 1, 11});
  const Case cases[] = {
      {"all in the yard", {}, 5, "No move: Need a 6 to leave the yard"},
      {"yard and too far", {{"Blue", 0, 55}}, 3, "No move: Need a 6 to leave the yard"},
      {"last piece too far", with({"Blue", 0, 55}), 3, "No move: Too far to go home"},
      {"a barrier", barrier, 4, "No move"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Open("2Player", false);
    PlaceAll(c.pieces);
    RollShown(c.roll);
    ASSERT_TRUE(Shown("NoMoveNote"));
    EXPECT_EQ(::RollNotes::Prompt(), c.prompt);
    const bool reason = std::string_view(c.prompt) != "No move";
    EXPECT_EQ(Shown("BluePrompt"), reason);
    if (reason) {
      EXPECT_LT(Note("BluePrompt").position().y, Note("NoMoveNote").position().y)
          << "the reason stands under the note";
    }
    // The turn passes: the note and its reason go, and the next person is asked to roll.
    Wait(0.6);
    EXPECT_FALSE(Shown("BluePrompt"));
    EXPECT_TRUE(Shown("BlueSeat"));
    EXPECT_EQ(::RollNotes::Prompt(), GameController::currentTeam() + ": tap to roll");
  }
}

TEST_F(RollNotes, TheComputersTurnAsksNobody) {
  Open("QuickAI2p", true, {"Green"});
  engine.Frame(platform::kFrameSeconds);
  RollShown(3);  // a 3 with every piece in the yard: the turn passes to the computer
  Wait(0.6);
  ASSERT_EQ(GameController::currentTeam(), "Green");
  EXPECT_EQ(::RollNotes::Prompt(), "");
  EXPECT_FALSE(Shown("GreenPrompt"));
}

}  // namespace
