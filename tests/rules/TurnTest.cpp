// The turn controller: which pieces may move with a roll (yard, finish, barriers, safe
// blocks), how a choice is offered, single moves made without a tap, and passing the turn.
#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "RulesFixture.h"

namespace rules_test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

class TurnControl : public RulesFixture {
 protected:
  platform::GameObject& Indicator(int k) {
    return *GameVariables::Instance->indicatorArray[static_cast<size_t>(k)];
  }
};

struct EligibilityCase {
  const char* what;
  std::vector<At> placements;
  int value;
  std::vector<int> eligible;  // Blue's pieces, by index
};

// Blue moves first in a local "2Player" match. Enemy steps that share Blue's blocks: Red's
// step is Blue's minus 13, Green's is Blue's plus 26.
TEST_F(TurnControl, EligiblePiecesForARoll) {
  const EligibilityCase cases[] = {
      {"all in the yard, 5", {}, 5, {}},
      {"all in the yard, 6", {}, 6, {0, 1, 2, 3}},
      {"55 with a 3 overshoots", {{"Blue", 0, 55}, {"Blue", 1, 10}}, 3, {1}},
      {"55 with a 2 ends on the finish", {{"Blue", 0, 55}, {"Blue", 1, 10}}, 2, {0, 1}},
      {"52 with a 5 ends on the finish", {{"Blue", 0, 52}, {"Blue", 1, 10}}, 5, {0, 1}},
      {"Red and Green on the unsafe landing block",
       {{"Blue", 0, 10}, {"Blue", 1, 30}, {"Red", 0, 2}, {"Green", 0, 41}},
       5,
       {1}},
      {"two Red on the unsafe landing block",
       {{"Blue", 0, 10}, {"Blue", 1, 30}, {"Red", 0, 2}, {"Red", 1, 2}},
       5,
       {1}},
      {"one Red on the landing block can be captured",
       {{"Blue", 0, 10}, {"Blue", 1, 30}, {"Red", 0, 2}},
       5,
       {0, 1}},
      {"two Red on the safe step 9",
       {{"Blue", 0, 4}, {"Blue", 1, 30}, {"Red", 0, 48}, {"Red", 1, 48}},
       5,
       {0, 1}},
      {"two Red on a block passed over",
       {{"Blue", 0, 10}, {"Blue", 1, 30}, {"Red", 0, 51}, {"Red", 1, 51}},
       5,
       {0, 1}},
      {"own pieces on the landing block",
       {{"Blue", 0, 10}, {"Blue", 1, 15}, {"Blue", 2, 15}, {"Blue", 3, 30}},
       5,
       {0, 1, 2, 3}},
      {"a finished piece, even with a 6", {{"Blue", 0, 57}}, 6, {1, 2, 3}},
      {"a finished piece beside moving ones",
       {{"Blue", 0, 57}, {"Blue", 1, 10}, {"Blue", 2, 20}},
       1,
       {1, 2}},
  };
  for (const EligibilityCase& c : cases) {
    SCOPED_TRACE(c.what);
    Open("2Player", false);
    PlaceAll(c.placements);
    RollShown(c.value);
    EXPECT_EQ(GameController::currentTeam, "Blue");
    EXPECT_THAT(EligibleOf("Blue"), ElementsAreArray(c.eligible));
    // Only a choice leaves tap handlers enabled, and only on the eligible pieces.
    const bool choice = c.eligible.size() >= 2;
    for (int k = 0; k < 4; ++k) {
      const bool offered =
          choice && std::find(c.eligible.begin(), c.eligible.end(), k) != c.eligible.end();
      EXPECT_EQ(Tappable("Blue", k), offered) << "Blue " << k;
    }
    for (const char* colour : {"Yellow", "Green", "Red"})
      for (int k = 0; k < 4; ++k) EXPECT_FALSE(Tappable(colour, k)) << colour << " " << k;
  }
}

TEST_F(TurnControl, NoMovablePiecePassesTheTurnHalfASecondAfterTheRollShows) {
  Open("2Player", false);
  RollShown(5);
  EXPECT_FALSE(DiceEnabled());
  Wait(0.45);
  EXPECT_EQ(GameController::currentTeam, "Blue");
  Wait(0.1);
  EXPECT_EQ(GameController::currentTeam, "Yellow");
  EXPECT_TRUE(DiceEnabled());
}

TEST_F(TurnControl, SixWithEveryPieceInTheYardOffersEachWithItsOwnIndicator) {
  Open("2Player", false);
  RollShown(6);
  ASSERT_THAT(EligibleOf("Blue"), ElementsAre(0, 1, 2, 3));
  EXPECT_THAT(*GameController::eligiblePlayersBlocksList, IsEmpty());
  for (int k = 0; k < 4; ++k) {
    EXPECT_TRUE(Indicator(k).activeSelf()) << k;
    const auto spot = Piece("Blue", k).GetPlayerInitialPosition();
    EXPECT_EQ(Indicator(k).localPosition(), (platform::Vec3{spot.x, spot.y, 0})) << k;
    const auto base = GameVariables::originalPlayerScale;
    EXPECT_EQ(Piece("Blue", k).GetPlayerGameObject()->localScale().xy(), base) << k;
  }
}

// Indicator k belongs to the k-th eligible piece; a piece on a block already marked leaves
// its indicator hidden.
TEST_F(TurnControl, PiecesSharingABlockGetOneIndicator) {
  Open("2Player", false);
  Place("Blue", 0, 10);
  Place("Blue", 1, 10);
  Place("Blue", 2, 20);
  RollShown(6);
  ASSERT_THAT(EligibleOf("Blue"), ElementsAre(0, 1, 2, 3));
  EXPECT_THAT(*GameController::eligiblePlayersBlocksList,
              ElementsAre(BoardIndex::BlockFor("b", 10), BoardIndex::BlockFor("b", 20)));
  EXPECT_FALSE(Indicator(1).activeSelf());
  for (int k : {0, 2}) {
    const auto at = Piece("Blue", k).GetPlayerGameObject()->localPosition();
    EXPECT_TRUE(Indicator(k).activeSelf()) << k;
    EXPECT_EQ(Indicator(k).localPosition(), (platform::Vec3{at.x, at.y, 0})) << k;
  }
  const auto spot = Piece("Blue", 3).GetPlayerInitialPosition();
  EXPECT_TRUE(Indicator(3).activeSelf());
  EXPECT_EQ(Indicator(3).localPosition(), (platform::Vec3{spot.x, spot.y, 0}));
  // The representative of the shared block is drawn at full size.
  const auto base = GameVariables::originalPlayerScale;
  EXPECT_EQ(Piece("Blue", 0).GetPlayerGameObject()->localScale().xy(), base);
}

TEST_F(TurnControl, TwoOnOneBlockAndNothingElseGiveASingleIndicator) {
  Open("2Player", false);
  Place("Blue", 0, 10);
  Place("Blue", 1, 10);
  Place("Blue", 2, 57);
  Place("Blue", 3, 57);
  RollShown(3);
  ASSERT_THAT(EligibleOf("Blue"), ElementsAre(0, 1));
  EXPECT_EQ(GameController::eligiblePlayersBlocksList->size(), 1u);
  int shown = 0;
  for (int k = 0; k < 4; ++k) shown += Indicator(k).activeSelf();
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(Indicator(0).activeSelf());
  EXPECT_TRUE(Tappable("Blue", 0));
  EXPECT_TRUE(Tappable("Blue", 1));
}

struct MoveCase {
  const char* what;
  std::vector<At> placements;
  int value;
  int blueZeroEndsOn;
  const char* nextTeam;
};

TEST_F(TurnControl, OutcomeOfATurn) {
  const MoveCase cases[] = {
      {"a single movable piece moves at once", {{"Blue", 0, 10}}, 3, 13, "Yellow"},
      {"a normal move after a 6 keeps the turn",
       {{"Blue", 0, 10}, {"Blue", 1, 57}, {"Blue", 2, 57}, {"Blue", 3, 57}},
       6,
       16,
       "Blue"},
      {"a lone yard piece comes out on a 6 and keeps the turn",
       {{"Blue", 1, 57}, {"Blue", 2, 57}, {"Blue", 3, 57}},
       6,
       1,
       "Blue"},
      {"no movable piece after a 6 passes",
       {{"Blue", 0, 52}, {"Blue", 1, 53}, {"Blue", 2, 54}, {"Blue", 3, 55}},
       6,
       52,
       "Yellow"},
      {"no movable piece after a 5 passes", {}, 5, 0, "Yellow"},
  };
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(c.what);
    Open("2Player", false);
    PlaceAll(c.placements);
    RollShown(c.value);
    for (int k = 0; k < 4; ++k) {
      EXPECT_FALSE(Tappable("Blue", k)) << k;
      EXPECT_FALSE(GameVariables::Instance->indicatorArray[static_cast<size_t>(k)]->activeSelf())
          << k;
    }
    Settle();
    EXPECT_EQ(Step("Blue", 0), c.blueZeroEndsOn);
    EXPECT_EQ(GameController::currentTeam, c.nextTeam);
    EXPECT_TRUE(DiceEnabled());
  }
}

TEST_F(TurnControl, TappedPieceMovesAndASixKeepsTheTurn) {
  Open("2Player", false);
  Place("Blue", 0, 10);
  RollShown(6);
  ASSERT_THAT(EligibleOf("Blue"), ElementsAre(0, 1, 2, 3));
  ASSERT_TRUE(Tap("Blue", 0));
  for (int k = 0; k < 4; ++k) EXPECT_FALSE(Tappable("Blue", k)) << k;
  Settle();
  EXPECT_EQ(Step("Blue", 0), 16);
  EXPECT_EQ(GameController::currentTeam, "Blue");
  EXPECT_TRUE(DiceEnabled());
}

struct OrderCase {
  std::string game;
  bool isComputer;
  std::vector<std::string> order;  // the colours that get the turn, starting after the first
  std::vector<std::string> computerSeats;
};

// Every roll is a 5 with every piece in the yard, so each turn passes without a move.
TEST_F(TurnControl, TurnGoesRoundInOrderAndWrapsToTheFirstColour) {
  const OrderCase cases[] = {
      {"2Player", false, {"Yellow", "Green", "Red", "Blue", "Yellow"}, {}},
      {"2Player", true, {"Yellow", "Green", "Red", "Blue", "Yellow"}, {"Yellow", "Green", "Red"}},
      {"Quick3", false, {"Red", "Green", "Blue", "Red"}, {}},
      {"Quick4", false, {"Red", "Green", "Yellow", "Blue", "Red"}, {}},
      {"QuickAI2p", true, {"Green", "Blue", "Green"}, {"Green"}},
      {"QuickAI3p", true, {"Red", "Green", "Blue", "Red"}, {"Green", "Red"}},
      {"QuickAI", true, {"Red", "Green", "Yellow", "Blue", "Red"}, {"Yellow", "Green", "Red"}},
  };
  for (const OrderCase& c : cases) {
    SCOPED_TRACE(c.game + (c.isComputer ? " versus computer" : " local"));
    Open(c.game, c.isComputer,
         c.computerSeats.empty() ? std::vector<std::string>{} : c.computerSeats);
    for (int i = 0; i < 20; ++i) Force(5);
    std::vector<std::string> seen;
    std::string last = GameController::currentTeam;
    for (int frame = 0; frame < 60 * 60 && seen.size() < c.order.size(); ++frame) {
      const std::string& now = GameController::currentTeam;
      const bool computer = GameSelection::IsComputerSeat(now);
      if (now != last) {
        seen.push_back(now);
        last = now;
        if (c.game != "2Player") {
          EXPECT_EQ(DicePosition(), SpotOf(now)) << now;
        }
      }
      if (computer) {
        EXPECT_FALSE(DiceEnabled()) << now << " is played by the computer";
      } else if (DiceEnabled()) {
        Roll();
      }
      engine.Frame(platform::kFrameSeconds);
      if (HasFailure()) break;
    }
    EXPECT_THAT(seen, ElementsAreArray(c.order));
  }
}

TEST_F(TurnControl, ComputerSeatRollsFromATimedStepNotTheDice) {
  Open("QuickAI2p", true, {"Green"});
  Force(5);  // Blue's roll is queued by RollShown, this one is Green's
  RollShown(5);
  Wait(0.55);
  ASSERT_EQ(GameController::currentTeam, "Green");
  EXPECT_FALSE(DiceEnabled());
  EXPECT_EQ(DiceAnimator().currentState(), "dice_idle");
  Wait(0.4);
  EXPECT_EQ(DiceAnimator().currentState(), "dice_idle");
  Wait(0.15);
  EXPECT_EQ(DiceAnimator().currentState(), "dice");
  EXPECT_FALSE(DiceEnabled());
  UntilShown();
  Wait(0.55);
  EXPECT_EQ(GameController::currentTeam, "Blue");
  EXPECT_TRUE(DiceEnabled());
}

}  // namespace
}  // namespace rules_test
