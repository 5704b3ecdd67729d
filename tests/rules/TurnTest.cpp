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

// Adds one shorthand to the rules fixture. The tests below follow one pattern: open a match, put
// pieces on their steps, show a roll, then read the state before or after Settle lets the turn run
// out.
class TurnControl : public RulesFixture {
 protected:
  // k runs from 0 to 3. The result is the live object in the scene, so it has to be read again
  // after anything that may move or hide it.
  platform::GameObject& Indicator(int k) {
    return *GameVariables::Instance()->indicatorArray[static_cast<size_t>(k)];
  }
};

// One board and one roll. Pieces that placements does not name stay in the yard, at step 0, so
// they count as movable on a 6: with Blue 0 finished on 57, a 6 still leaves 1, 2 and 3.
struct EligibilityCase {
  const char* what;
  std::vector<At> placements;
  int value;
  std::vector<int> eligible;  // Blue's pieces, by index
};

// Blue moves first in a local "2Player" match. Enemy steps that share Blue's blocks: Red's
// step is Blue's minus 13, Green's is Blue's plus 26.
TEST_F(TurnControl, EligiblePiecesForARoll) {
  // The finish is step 57: 55 + 3 = 58 overshoots, 55 + 2 = 57 is allowed. Blue on 10 with a 5
  // lands on 15, which is Red's step 2 (15 - 13) and Green's step 41 (15 + 26). Below 13 the count
  // wraps by 52: Blue's 9 is Red's 48 (9 - 13 + 52), and Blue's 12, passed on the way to 15, is
  // Red's 51.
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
    // Opening a new match for each case puts the pieces back in the yard, so placements from the
    // case before do not leak into this one.
    Open("2Player", false);
    PlaceAll(c.placements);
    RollShown(c.value);
    // Read before Settle: even when nothing can move, the turn has not passed yet at this point.
    EXPECT_EQ(GameController::currentTeam(), "Blue");
    // The matcher compares order as well as content, so the eligible pieces must come in rising
    // index order.
    EXPECT_THAT(EligibleOf("Blue"), ElementsAreArray(c.eligible));
    // Only a choice leaves tap handlers enabled, and only on the eligible pieces.
    const bool choice = c.eligible.size() >= 2;
    // A single eligible piece moves by itself and is not offered. With 55 and 10 on the board and
    // a 3, the list is {1}, yet no Blue piece may be tappable.
    for (int k = 0; k < 4; ++k) {
      const bool offered =
          choice && std::find(c.eligible.begin(), c.eligible.end(), k) != c.eligible.end();
      EXPECT_EQ(Tappable("Blue", k), offered) << "Blue " << k;
    }
    // A "2Player" match gives all four colours a turn, so the other three are checked for handlers
    // left enabled.
    for (const char* colour : {"Yellow", "Green", "Red"})
      for (int k = 0; k < 4; ++k) EXPECT_FALSE(Tappable(colour, k)) << colour << " " << k;
  }
}

// How a person's choice is offered: indicator k belongs to the k-th eligible piece and
// stands at its yard spot or where it stands; a piece on a block already marked leaves its
// indicator hidden; the first piece of each crowded block is drawn full size among its
// shrunken neighbours; no piece is moved.
enum class Mark { Hidden, AtPiece, AtYardSpot };

// What the board must look like while a person is choosing. The vectors for pieces 0 to 3 need
// four entries, since the test indexes them without a size check.
struct OfferCase {
  const char* what;
  std::vector<At> placements;
  int value;
  std::vector<int> eligible;     // Blue's pieces, by index
  // Yard pieces add no block, and a shared block is listed once: two pieces on 10 and one on 20
  // give {10, 20}, in that order.
  std::vector<int> blockSteps;   // eligiblePlayersBlocksList, by Blue's step
  std::vector<Mark> indicators;  // for Blue's pieces 0 to 3
  // 1 is full size, 1.25 belongs to a block of two and 1.5 to a block of three. The first eligible
  // piece of a block gets 1, while finished pieces sharing step 57 keep 1.25 because they are not
  // offered.
  std::vector<float> shrink;     // for Blue's pieces 0 to 3: the divisor of the full size
};

TEST_F(TurnControl, AChoiceIsOfferedWithOneIndicatorAndOneFullSizePiecePerBlock) {
  using enum Mark;
  // In these cases the eligible pieces are 0, 1 and so on without a gap, so the k-th eligible
  // piece is piece k. The checks below use one index for piece and indicator and depend on that; a
  // case with eligible {1, 2} would need a separate count.
  const OfferCase cases[] = {
      {"a six with every piece in the yard",
       {},
       6,
       {0, 1, 2, 3},
       {},
       {AtYardSpot, AtYardSpot, AtYardSpot, AtYardSpot},
       {1, 1, 1, 1}},
      {"a six with two sharing a block, one alone and one in the yard",
       {{"Blue", 0, 10}, {"Blue", 1, 10}, {"Blue", 2, 20}},
       6,
       {0, 1, 2, 3},
       {10, 20},
       {AtPiece, Hidden, AtPiece, AtYardSpot},
       {1, 1.25f, 1, 1}},
      {"two on one block and nothing else movable",
       {{"Blue", 0, 10}, {"Blue", 1, 10}, {"Blue", 2, 57}, {"Blue", 3, 57}},
       3,
       {0, 1},
       {10},
       {AtPiece, Hidden, Hidden, Hidden},
       {1, 1.25f, 1.25f, 1.25f}},
      {"three on one block and one alone",
       {{"Blue", 0, 10}, {"Blue", 1, 10}, {"Blue", 2, 10}, {"Blue", 3, 20}},
       3,
       {0, 1, 2, 3},
       {10, 20},
       {AtPiece, Hidden, Hidden, AtPiece},
       {1, 1.5f, 1.5f, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Open("2Player", false);
    PlaceAll(c.placements);
    // Positions are taken after placing and before the roll, so the comparison below shows that
    // making the offer moved nothing.
    std::vector<platform::Vec3> before;
    for (int k = 0; k < 4; ++k)
      before.push_back(Piece("Blue", k).GetPlayerGameObject()->localPosition());
    RollShown(c.value);

    // Fatal on purpose: the block, indicator and size checks make no sense against a different set
    // of pieces.
    ASSERT_THAT(EligibleOf("Blue"), ElementsAreArray(c.eligible));
    std::vector<platform::GameObject*> blocks;
    // Steps are turned into the board's own block objects, and the list is then compared by
    // pointer, not by name or position.
    for (int step : c.blockSteps) blocks.push_back(BoardIndex::BlockFor("b", step));
    EXPECT_THAT(*GameController::eligiblePlayersBlocksList(), ElementsAreArray(blocks));
    const platform::Vec2 base = GameVariables::originalPlayerScale();
    for (int k = 0; k < 4; ++k) {
      SCOPED_TRACE("piece " + std::to_string(k));
      const Player& p = Piece("Blue", k);
      const platform::Vec3 at = p.GetPlayerGameObject()->localPosition();
      EXPECT_EQ(at, before[static_cast<size_t>(k)]);
      const bool eligible = std::count(c.eligible.begin(), c.eligible.end(), k) > 0;
      EXPECT_EQ(Tappable("Blue", k), eligible);
      const Mark mark = c.indicators[static_cast<size_t>(k)];
      EXPECT_EQ(Indicator(k).activeSelf(), mark != Hidden);
      const platform::Vec2 spot = p.GetPlayerInitialPosition();
      if (mark == AtPiece) {
        // The indicator takes x and y from the piece, but its depth is expected to be 0 whatever
        // the piece's own z is.
        EXPECT_EQ(Indicator(k).localPosition(), (platform::Vec3{at.x, at.y, 0}));
      } else if (mark == AtYardSpot) {
        EXPECT_EQ(Indicator(k).localPosition(), (platform::Vec3{spot.x, spot.y, 0}));
      }
      const platform::Vec2 scale = p.GetPlayerGameObject()->localScale().xy();
      const float d = c.shrink[static_cast<size_t>(k)];
      // The divisor applies to both axes: 1.25 leaves 0.8 of the full size and 1.5 leaves two
      // thirds. The tolerance absorbs float rounding in the division.
      EXPECT_NEAR(scale.x, base.x / d, 1e-5);
      EXPECT_NEAR(scale.y, base.y / d, 1e-5);
    }
  }
}

// Choosing the piece on the other block shrinks the offered one back with its neighbours
// and hides every indicator.
TEST_F(TurnControl, ChoosingAPieceShrinksTheOfferedOneBackAndHidesTheIndicators) {
  Open("2Player", false);
  PlaceAll({{"Blue", 0, 10}, {"Blue", 1, 10}, {"Blue", 2, 10}, {"Blue", 3, 20}});
  // With a 3 both blocks hold movable pieces, so a choice is offered and piece 0 is drawn full
  // size until the tap.
  RollShown(3);
  ASSERT_TRUE(Tap("Blue", 3));
  const platform::Vec2 base = GameVariables::originalPlayerScale();
  // Three pieces still share step 10, so piece 0 must return to the 1.5 divisor like pieces 1 and
  // 2. This is read straight after the tap, without Settle.
  for (int k = 0; k < 3; ++k) {
    const platform::Vec2 scale = Piece("Blue", k).GetPlayerGameObject()->localScale().xy();
    EXPECT_NEAR(scale.x, base.x / 1.5f, 1e-5) << k;
    EXPECT_NEAR(scale.y, base.y / 1.5f, 1e-5) << k;
  }
  for (const platform::GameObject* indicator : GameVariables::Instance()->indicatorArray)
    EXPECT_FALSE(indicator->activeSelf());
}

// A turn that needs no tap, with the state expected once it has run out.
struct MoveCase {
  const char* what;
  std::vector<At> placements;
  int value;
  // The step of piece 0 after the turn; 0 means it is still in the yard.
  int blueZeroEndsOn;
  const char* nextTeam;
};

TEST_F(TurnControl, OutcomeOfATurn) {
  // Parking the other pieces on 57 leaves one movable piece on a 6, which would otherwise bring
  // yard pieces out and create a choice. A piece leaving the yard lands on step 1, not 6. From 52
  // to 55 a 6 gives 58 to 61, all past 57, so the turn passes in spite of the 6.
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
    // Checked before Settle, while the move or the pass is still to come: neither outcome may
    // flash a choice at the player.
    for (int k = 0; k < 4; ++k) {
      EXPECT_FALSE(Tappable("Blue", k)) << k;
      EXPECT_FALSE(GameVariables::Instance()->indicatorArray[static_cast<size_t>(k)]->activeSelf())
          << k;
    }
    Settle();
    EXPECT_EQ(Step("Blue", 0), c.blueZeroEndsOn);
    EXPECT_EQ(GameController::currentTeam(), c.nextTeam);
    // Holds for each case because the match is local: whoever is next is a person and must be able
    // to roll.
    EXPECT_TRUE(DiceEnabled());
  }
}

TEST_F(TurnControl, TappedPieceMovesAndASixKeepsTheTurn) {
  Open("2Player", false);
  Place("Blue", 0, 10);
  RollShown(6);
  // The 6 makes the three yard pieces eligible too, which is what turns this into a choice instead
  // of an automatic move.
  ASSERT_THAT(EligibleOf("Blue"), ElementsAre(0, 1, 2, 3));
  ASSERT_TRUE(Tap("Blue", 0));
  // The handlers must be off as soon as one tap is taken, before the piece has walked, or a second
  // tap could move another piece on the same roll.
  for (int k = 0; k < 4; ++k) EXPECT_FALSE(Tappable("Blue", k)) << k;
  Settle();
  EXPECT_EQ(Step("Blue", 0), 16);
  EXPECT_EQ(GameController::currentTeam(), "Blue");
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
  // Blue starts in each game. Each list runs through the other colours, back to Blue and one turn
  // further, so the wrap itself is covered.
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
    // Twenty queued fives are more than the longest list needs, which is five changes of turn, so
    // no roll falls back to chance.
    for (int i = 0; i < 20; ++i) Force(5);
    std::vector<std::string> seen;
    std::string last = GameController::currentTeam();
    // The frame limit makes a turn that gets stuck end in a failed comparison instead of an
    // endless loop.
    for (int frame = 0; frame < 60 * 60 && seen.size() < c.order.size(); ++frame) {
      const std::string& now = GameController::currentTeam();
      const bool computer = GameSelection::IsComputerSeat(now);
      // A turn is noticed by the colour changing between frames; last is a copy, so it keeps the
      // old name when the current team moves on.
      if (now != last) {
        seen.push_back(now);
        last = now;
        if (c.game != "2Player") {
          EXPECT_EQ(DicePosition(), SpotOf(now)) << now;
        }
      }
      // The computer's seat must roll without the loop's help, so the loop only checks that the
      // dice stay disabled. For a person it rolls as soon as the dice allow it.
      if (computer) {
        EXPECT_FALSE(DiceEnabled()) << now << " is played by the computer";
      } else if (DiceEnabled()) {
        Roll();
      }
      engine.Frame(platform::kFrameSeconds);
      // Stops at the first failure, so one wrong dice spot is not reported again for frame after
      // frame.
      if (HasFailure()) break;
    }
    EXPECT_THAT(seen, ElementsAreArray(c.order));
  }
}

TEST_F(TurnControl, ComputerSeatRollsFromATimedStepNotTheDice) {
  Open("QuickAI2p", true, {"Green"});
  // Both queued values are 5, so the result does not depend on which seat takes which.
  Force(5);  // Blue's roll is queued by RollShown, this one is Green's
  RollShown(5);
  // A roll that moves nothing passes after 0.5 s, so 0.55 s is 0.05 s into Green's turn. The next
  // wait reaches 0.45 s, still inside Green's own 0.5 s pause, and the one after it 0.6 s, when
  // the roll must be running.
  Wait(0.55);
  ASSERT_EQ(GameController::currentTeam(), "Green");
  EXPECT_FALSE(DiceEnabled());
  EXPECT_EQ(DiceAnimator().currentState(), "dice_idle");
  Wait(0.4);
  EXPECT_EQ(DiceAnimator().currentState(), "dice_idle");
  Wait(0.15);
  EXPECT_EQ(DiceAnimator().currentState(), "dice");
  EXPECT_FALSE(DiceEnabled());
  UntilShown();
  Wait(0.55);
  EXPECT_EQ(GameController::currentTeam(), "Blue");
  EXPECT_TRUE(DiceEnabled());
}

}  // namespace
}  // namespace rules_test
