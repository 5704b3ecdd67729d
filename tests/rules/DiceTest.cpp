// The weighted dice: the odds of the two tables, the quick-game six, the six-run limit, the
// re-roll away from barriers (and its end when every value is blocked), and where the dice
// stands and what face it shows.
#include <gmock/gmock.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "RulesFixture.h"

namespace rules_test {
namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::Ge;
using ::testing::Le;
using ::testing::Not;

// Rolls go straight through DiceController without the turn flow. The results depend on state that
// outlives one roll: the current team, the run of sixes and the six counters. A test therefore
// picks RollAs to let the run build up, or FreshRollAs to keep it out.
class DiceRolls : public RulesFixture {
 protected:
  // One roll for `colour`, started the way "aiTurn" starts it.
  int RollAs(const std::string& colour) {
    // Set before the roll, because the colour decides which odds, which six counter and which
    // pieces the roll looks at.
    GameController::currentTeam() = colour;
    DiceController::RollDice();
    return DiceController::diceNo();
  }
  // One roll with the run of sixes cleared first, so that the six-run limit stays out of it.
  int FreshRollAs(const std::string& colour) {
    // Without the reset, a third six in a row would become 1 to 5, which would skew the measured
    // odds and upset cases that expect a 6.
    DiceController::maximumSixCounter() = 0;
    return RollAs(colour);
  }
  std::vector<int> Counters() { return *GameVariables::sixCounter(); }
};

struct OddsCase {
  std::string game;
  bool isComputer;
  std::string colour;
  std::vector<At> placements;
  // Entry 0 is the weight of value 1. The tables need not share a sum: 3 of 16 is 0.1875, while 4
  // of 15 is about 0.267.
  std::array<int, 6> weights;  // out of their sum
};

// Measures the odds by counting many rolls per case. Only the yard rule of quick games could
// disturb the draw here, so the QuickAI case brings all four Red pieces out first.
TEST_F(DiceRolls, DrawOddsOfThePeoplesAndTheComputersTables) {
  const std::array<int, 6> people = {3, 3, 3, 3, 2, 2};
  const std::array<int, 6> computer = {4, 4, 4, 1, 1, 1};
  const OddsCase cases[] = {
      {"2Player", false, "Blue", {}, people},
      {"2Player", false, "Yellow", {}, people},
      // The first colour of the turn order never rolls from the computer's table.
      {"2Player", true, "Blue", {}, people},
      {"2Player", true, "Yellow", {}, computer},
      {"2Player", true, "Red", {}, computer},
      // Red has no piece in its yard, so the quick rule leaves the draw alone.
      {"QuickAI",
       true,
       "Red",
       {{"Red", 0, 2}, {"Red", 1, 3}, {"Red", 2, 4}, {"Red", 3, 5}},
       computer},
  };
  // With this many rolls the standard deviation of a share is at most about 0.0025, so the 0.01
  // tolerance below is roughly four deviations wide.
  const int rolls = 32000;
  for (const OddsCase& c : cases) {
    SCOPED_TRACE(c.game + (c.isComputer ? " versus computer, " : " local, ") + c.colour);
    // The last argument is the seed; fixing it gives the same counts on each run.
    Open(c.game, c.isComputer, {}, 7);
    PlaceAll(c.placements);
    // Indexed by the value itself, so slot 0 stays unused.
    std::array<int, 7> counts{};
    for (int i = 0; i < rolls; ++i) {
      const int v = FreshRollAs(c.colour);
      ASSERT_THAT(v, AllOf(Ge(1), Le(6)));
      ++counts[static_cast<size_t>(v)];
    }
    int total = 0;
    for (int w : c.weights) total += w;
    for (int v = 1; v <= 6; ++v) {
      const double expected = static_cast<double>(c.weights[static_cast<size_t>(v - 1)]) / total;
      EXPECT_NEAR(static_cast<double>(counts[static_cast<size_t>(v)]) / rolls, expected, 0.01)
          << "value " << v;
    }
  }
}

struct QuickRoll {
  std::string colour;
  int value;
  std::vector<int> counters;  // after the roll
};

// The counters hold one entry per position in the turn order, not per colour, and are compared as
// a whole after each roll. A change to another position's entry therefore fails the case too.
struct QuickCase {
  std::string what;
  std::string game;
  bool isComputer;
  std::vector<At> placements;
  std::vector<std::string> teams;  // replaces the seating's when given
  std::vector<int> counters;       // before the first roll
  int draw;
  std::vector<QuickRoll> rolls;
};

// A colour with a piece in its yard adds one to its counter for each draw other than six; when the
// counter already stands at 2, the roll becomes a six and the counter returns to 0. With a fixed
// draw of 2, Blue rolls 2, 2, 6 while its counter goes 1, 2, 0.
TEST_F(DiceRolls, QuickGamesGiveASixOnTheThirdRollWithoutOne) {
  const std::vector<At> blueOut = {{"Blue", 0, 2}, {"Blue", 1, 3}, {"Blue", 2, 4}, {"Blue", 3, 5}};
  const QuickCase cases[] = {
      {"first colour",
       "Quick4",
       false,
       {},
       {},
       {0, 0, 0, 0},
       2,
       {{"Blue", 2, {1, 0, 0, 0}}, {"Blue", 2, {2, 0, 0, 0}}, {"Blue", 6, {0, 0, 0, 0}}}},
      {"counters are kept by position in the turn order",
       "Quick4",
       false,
       {},
       {},
       {0, 0, 0, 0},
       3,
       {{"Red", 3, {0, 1, 0, 0}},
        {"Yellow", 3, {0, 1, 0, 1}},
        {"Red", 3, {0, 2, 0, 1}},
        {"Red", 6, {0, 0, 0, 1}}}},
      {"a six clears the counter",
       "Quick4",
       false,
       {},
       {},
       {0, 1, 0, 0},
       6,
       {{"Red", 6, {0, 0, 0, 0}}}},
      {"a colour with no piece in its yard keeps its counter",
       "Quick4",
       false,
       blueOut,
       {},
       {2, 0, 0, 0},
       2,
       {{"Blue", 2, {2, 0, 0, 0}}, {"Blue", 2, {2, 0, 0, 0}}}},
      {"after the turn order shrinks a colour reads the counter at its new position",
       "Quick4",
       false,
       {},
       {"Red", "Green"},
       {2, 1, 0, 0},
       2,
       {{"Red", 6, {0, 1, 0, 0}}, {"Green", 2, {0, 2, 0, 0}}, {"Green", 6, {0, 0, 0, 0}}}},
      {"computer rolls too",
       "QuickAI",
       true,
       {},
       {},
       {0, 0, 0, 0},
       1,
       {{"Green", 1, {0, 0, 1, 0}}, {"Green", 1, {0, 0, 2, 0}}, {"Green", 6, {0, 0, 0, 0}}}},
      {"never in 2Player",
       "2Player",
       false,
       {},
       {},
       {2, 2, 0, 0},
       2,
       {{"Blue", 2, {2, 2, 0, 0}}, {"Yellow", 2, {2, 2, 0, 0}}, {"Blue", 2, {2, 2, 0, 0}}}},
  };
  for (const QuickCase& c : cases) {
    SCOPED_TRACE(c.what);
    Open(c.game, c.isComputer);
    PlaceAll(c.placements);
    // Done after the scene is opened, so that the shortened order replaces the seating. With Red
    // and Green left, Red reads entry 0, finds 2 and gets its six at once; Green reads entry 1,
    // finds 1 and needs two rolls.
    if (!c.teams.empty()) GameVariables::SetCurrentTeams(c.teams);
    for (size_t i = 0; i < c.counters.size(); ++i)
      GameVariables::SetSixCounter(static_cast<int>(i), c.counters[i]);
    DrawAlways(c.draw);
    for (size_t i = 0; i < c.rolls.size(); ++i) {
      const QuickRoll& r = c.rolls[i];
      EXPECT_EQ(FreshRollAs(r.colour), r.value) << "roll " << i + 1 << " by " << r.colour;
      EXPECT_THAT(Counters(), ElementsAreArray(r.counters))
          << "roll " << i + 1 << " by " << r.colour;
    }
  }
}

// The counter follows the value drawn, before a barrier re-roll changes it.
TEST_F(DiceRolls, QuickCounterFollowsTheDrawnValueNotTheReRolledOne) {
  Open("Quick4", false);
  // Red's step 51 is Blue's step 12: a barrier two steps ahead of Blue's piece.
  PlaceAll({{"Blue", 0, 10}, {"Red", 0, 51}, {"Red", 1, 51}});
  // Guards the step arithmetic of the set-up: if the two names meant different blocks, a draw of 2
  // would meet no barrier and the case would prove nothing.
  ASSERT_EQ(BoardIndex::BlockFor("b", 12), BoardIndex::BlockFor("r", 51));
  DrawAlways(2);
  // The re-rolled value is random, so only the blocked 2 is ruled out; the counter still has to
  // count the drawn 2.
  EXPECT_NE(FreshRollAs("Blue"), 2);
  EXPECT_THAT(Counters(), ElementsAre(1, 0, 0, 0));
  EXPECT_NE(FreshRollAs("Blue"), 2);
  EXPECT_THAT(Counters(), ElementsAre(2, 0, 0, 0));
  // The counter stands at 2, so the drawn 2 becomes a 6. That leads to Blue's step 16, where no
  // barrier stands, so it is kept.
  EXPECT_EQ(FreshRollAs("Blue"), 6);
  EXPECT_THAT(Counters(), ElementsAre(0, 0, 0, 0));
}

// RollAs is used throughout because the run has to carry over from one colour to the next. The
// third six is replaced and clears the run, so Red's six afterwards counts as the first of a new
// one.
TEST_F(DiceRolls, ThirdSixInARowOverAnyColoursBecomesOneToFive) {
  Open("2Player", false);
  DrawAlways(6);
  EXPECT_EQ(RollAs("Blue"), 6);
  EXPECT_EQ(DiceController::maximumSixCounter(), 1);
  EXPECT_EQ(RollAs("Yellow"), 6);
  EXPECT_EQ(DiceController::maximumSixCounter(), 2);
  EXPECT_THAT(RollAs("Green"), AllOf(Ge(1), Le(5)));
  EXPECT_EQ(DiceController::maximumSixCounter(), 0);
  EXPECT_EQ(RollAs("Red"), 6);
  EXPECT_EQ(DiceController::maximumSixCounter(), 1);

  // The replacement is drawn from every value 1 to 5.
  std::set<int> seen;
  for (int i = 0; i < 300; ++i) {
    // Each replacement clears the run, so it has to be put back to 2 before every roll.
    DiceController::maximumSixCounter() = 2;
    const int v = RollAs("Blue");
    ASSERT_THAT(v, AllOf(Ge(1), Le(5)));
    ASSERT_EQ(DiceController::maximumSixCounter(), 0);
    seen.insert(v);
  }
  EXPECT_THAT(seen, ElementsAre(1, 2, 3, 4, 5));
}

TEST_F(DiceRolls, AnyOtherValueEndsTheRunOfSixes) {
  Open("2Player", false);
  DrawAlways(3);
  DiceController::maximumSixCounter() = 2;
  EXPECT_EQ(RollAs("Blue"), 3);
  EXPECT_EQ(DiceController::maximumSixCounter(), 0);
}

TEST_F(DiceRolls, SixGivenByTheQuickRuleCountsTowardsTheRun) {
  Open("Quick4", false);
  DrawAlways(2);
  // Position 0 is Blue's in the opening turn order, so its next draw of 2 is turned into a six.
  GameVariables::SetSixCounter(0, 2);
  DiceController::maximumSixCounter() = 1;
  EXPECT_EQ(RollAs("Blue"), 6);
  EXPECT_EQ(DiceController::maximumSixCounter(), 2);

  // The six just given cleared this counter. Setting it again yields another six, the third of the
  // run, which is then replaced by 1 to 5.
  GameVariables::SetSixCounter(0, 2);
  EXPECT_THAT(RollAs("Blue"), AllOf(Ge(1), Le(5)));
  EXPECT_EQ(DiceController::maximumSixCounter(), 0);
  // The quick counter is cleared although the roll did not end as a six: it follows the six the
  // quick rule gave, not the replacement.
  EXPECT_THAT(Counters(), ElementsAre(0, 0, 0, 0));
}

struct BarrierCase {
  const char* what;
  std::vector<At> placements;
  // True when a drawn 4 must stand. The cases show that a barrier takes two pieces of other
  // colours, the same or mixed, on the unsafe block where the move would end.
  bool fourStays;
};

// Blue's piece looks four steps ahead. Red's step is Blue's minus 13, Green's Blue's plus 26.
TEST_F(DiceRolls, ValueLandingOnABarrierIsRolledAgain) {
  const BarrierCase cases[] = {
      {"two Red on the unsafe step 24", {{"Blue", 0, 20}, {"Red", 0, 11}, {"Red", 1, 11}}, false},
      {"Red and Green on the unsafe step 24",
       {{"Blue", 0, 20}, {"Red", 0, 11}, {"Green", 0, 50}},
       false},
      {"the barrier ahead of the second piece",
       {{"Blue", 0, 30}, {"Blue", 1, 20}, {"Red", 0, 11}, {"Red", 1, 11}},
       false},
      {"two Red on the safe step 22", {{"Blue", 0, 18}, {"Red", 0, 9}, {"Red", 1, 9}}, true},
      {"one Red on step 24", {{"Blue", 0, 20}, {"Red", 0, 11}}, true},
      {"two Blue on step 24", {{"Blue", 0, 20}, {"Blue", 1, 24}, {"Blue", 2, 24}}, true},
      {"two Red on a block passed over", {{"Blue", 0, 20}, {"Red", 0, 10}, {"Red", 1, 10}}, true},
      // Red's step 43 is Blue's step 4, four steps from a yard piece's start; yard pieces are
      // not looked at.
      {"only yard pieces", {{"Red", 0, 43}, {"Red", 1, 43}}, true},
  };
  for (const BarrierCase& c : cases) {
    SCOPED_TRACE(c.what);
    Open("2Player", false);
    PlaceAll(c.placements);
    DrawAlways(4);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(FreshRollAs("Blue"));
    if (c.fourStays) {
      EXPECT_THAT(seen, ElementsAre(4));
    } else {
      EXPECT_THAT(seen, Not(Contains(4)));
      // Every other value turns up although the draw is fixed at 4, so the repeat roll is not
      // bound to the fixed draw.
      EXPECT_THAT(seen, ElementsAre(1, 2, 3, 5, 6));
    }
  }
}

// Leaves the draw unfixed, so first draws and re-rolls both come from the real odds. Without the
// barrier rule, 4 would come up in about 3 of 16 rolls, some 560 times here.
TEST_F(DiceRolls, RealTablesNeverGiveTheBlockedValue) {
  Open("2Player", false);
  PlaceAll({{"Blue", 0, 20}, {"Red", 0, 11}, {"Red", 1, 11}});
  ASSERT_EQ(BoardIndex::BlockFor("b", 24), BoardIndex::BlockFor("r", 11));
  // The block must be unsafe, since two pieces on a safe one do not block a value.
  ASSERT_FALSE(BoardIndex::IsSafe(BoardIndex::BlockFor("b", 24)));
  for (int i = 0; i < 3000; ++i) ASSERT_NE(FreshRollAs("Blue"), 4) << "roll " << i;
}

// Positions in which every value 1 to 6 lands some Blue piece on a barrier.
struct EveryValueBlockedCase {
  const char* what;
  std::vector<At> placements;
  // In the second case, values 1 to 3 take piece 0 from step 14 to 15, 16 and 17, and values 4 to
  // 6 take piece 1 from step 11 to the same three blocks.
  std::vector<int> blockedBy;  // the Blue piece that each value 1..6 would put on a barrier
};

// With nothing free to roll, re-rolling has to give up rather than go on for ever, and the value
// it leaves must not let the blocked piece move. The first part rolls directly; the second plays
// whole turns over several seeds to meet different values.
TEST_F(DiceRolls, RollEndsWhenEveryValueIsBlockedAndNoBlockedPieceIsOffered) {
  // Blue's steps 15 to 20 are unsafe: Red 2 to 7, Yellow 28 to 33, Green 41 to 46.
  const EveryValueBlockedCase cases[] = {
      {"one piece, six barriers ahead",
       {{"Blue", 0, 14},
        {"Red", 0, 2},
        {"Red", 1, 2},
        {"Red", 2, 3},
        {"Red", 3, 3},
        {"Green", 0, 43},
        {"Green", 1, 43},
        {"Green", 2, 44},
        {"Green", 3, 44},
        {"Yellow", 0, 32},
        {"Yellow", 1, 32},
        {"Yellow", 2, 33},
        {"Yellow", 3, 33}},
       {0, 0, 0, 0, 0, 0}},
      {"two pieces sharing three barriers",
       {{"Blue", 0, 14},
        {"Blue", 1, 11},
        {"Red", 0, 2},
        {"Red", 1, 2},
        {"Red", 2, 3},
        {"Green", 0, 42},
        {"Yellow", 0, 30},
        {"Yellow", 1, 30}},
       {0, 0, 0, 1, 1, 1}},
  };
  for (const EveryValueBlockedCase& c : cases) {
    SCOPED_TRACE(c.what);
    Open("2Player", false);
    PlaceAll(c.placements);
    // Confirms first that the placements block all six values; one free value would let the
    // re-roll end in the ordinary way.
    for (int d = 1; d <= 6; ++d)
      ASSERT_TRUE(DiceController::ChangeDiceNumberForSnl(d)) << "value " << d << " is not blocked";
    // Every roll comes back, keeping the last value drawn: any of the six.
    std::set<int> seen;
    for (int i = 0; i < 500; ++i) seen.insert(FreshRollAs("Blue"));
    EXPECT_THAT(seen, ElementsAre(1, 2, 3, 4, 5, 6));

    for (uint64_t seed = 1; seed <= 12; ++seed) {
      SCOPED_TRACE("seed " + std::to_string(seed));
      Open("2Player", false, {}, seed);
      PlaceAll(c.placements);
      ASSERT_TRUE(Roll());
      const int value = DiceController::diceNo();
      ASSERT_THAT(value, AllOf(Ge(1), Le(6)));
      UntilShown();
      // Values start at 1 and the list at 0: in the second case a 5 reads entry 4, which is piece
      // 1.
      const int blocked = c.blockedBy[static_cast<size_t>(value - 1)];
      EXPECT_THAT(EligibleOf("Blue"), Not(Contains(blocked))) << "value " << value;
      EXPECT_FALSE(Tappable("Blue", blocked)) << "value " << value;
      // Read before the turn plays on, so that a move of the blocked piece during Settle would
      // show. Other Blue pieces may still move.
      const int before = Step("Blue", blocked);
      Settle();
      EXPECT_EQ(Step("Blue", blocked), before) << "value " << value;
      // Stops at the first failing seed, since the EXPECT checks above do not end the test
      // themselves.
      if (HasFailure()) return;
    }
  }
}

TEST_F(DiceRolls, DiceMovesToTheSpotOfTheColourOutsideTwoPlayer) {
  Open("Quick4", false);
  // Green comes first and last, so the dice must also find its way back to a spot it has left.
  for (const char* colour : {"Green", "Red", "Yellow", "Blue", "Green"}) {
    DiceController::SwapDice(colour);
    EXPECT_EQ(DicePosition(), SpotOf(colour)) << colour;
  }
}

// In this mode each call exchanges the two dice, whatever colour is named: Green sends the dice to
// the idle one's place, not to Green's own spot, and Red brings it back.
TEST_F(DiceRolls, DiceSwapsPlacesWithTheIdleDiceInTwoPlayer) {
  Open("2Player", false);
  platform::GameObject* idle = engine.scenes().Find("Dice_idle");
  const platform::Vec3 dice = DicePosition();
  const platform::Vec3 idleAt = idle->position();
  ASSERT_EQ(idle->child(0)->position(), idleAt);
  // If both dice stood in one place, a swap could not be told from no move.
  ASSERT_NE(dice, idleAt);

  DiceController::SwapDice("Green");
  EXPECT_EQ(DicePosition(), idleAt);
  EXPECT_EQ(idle->position(), dice);
  EXPECT_NE(DicePosition(), SpotOf("Green"));
  DiceController::SwapDice("Red");
  EXPECT_EQ(DicePosition(), dice);
  EXPECT_EQ(idle->position(), idleAt);
}

// Both the animator's value and its state are checked, because clearing the number alone could
// leave the old face on show.
TEST_F(DiceRolls, ResetLeavesNoFaceShown) {
  for (int value : {1, 4, 6}) {
    Open("2Player", false);
    RollShown(value);
    ASSERT_EQ(DiceAnimator().GetInteger("DiceValue"), value);
    DiceController::ResetDice();
    EXPECT_EQ(DiceAnimator().GetInteger("DiceValue"), 0) << value;
    EXPECT_EQ(DiceAnimator().currentState(), "dice_idle") << value;
  }
}

}  // namespace
}  // namespace rules_test
