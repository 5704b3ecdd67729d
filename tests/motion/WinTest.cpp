// A piece reaching its finish block: another roll while the colour has pieces out, the
// placing markers and the hand-over in a quick match that goes on, the end of the match for
// every game type, and the standings it leaves.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "MotionFixture.h"
#include "match/GameSelection.h"
#include "turn/GameController.h"

namespace motion_test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// Opens games of several types through the fixture, sets pieces by hand just short of the end,
// queues dice values and lets the engine settle, then reads what GameController and GameVariables
// hold. Every colour draws from the same queue of forced values, so a test must queue one for each
// roll it expects, rolls with nothing to move included. OpenSeat comes first, then the placing of
// pieces, then the rolls; the log, the turn order, the markers and the victory screen are read
// last.
struct Seat {
  const char* game;
  bool isComputer;
  std::vector<std::string> aiColours;
};

class WinAndStandings : public MotionFixture {
 protected:
  void OpenSeat(const Seat& seat) {
    Open(seat.game, seat.isComputer, seat.aiColours);
    Log();
  }
  // Three pieces home and one a step before it.
  void NearlyHome(const std::string& colour) {
    // Step 57 is the finish block, so the fourth piece on 56 needs exactly a 1: 56 + 1 = 57.
    for (int k = 0; k < 3; ++k) Place(colour, k, 57);
    Place(colour, 3, 56);
  }
  // Rolls a 1 for every colour given, in turn order, tapping the dice for people.
  void RollOnes(size_t colours) {
    for (size_t i = 0; i < colours; ++i) Force(1);
    // Computer seats roll by themselves during Settle and use up queued values, so the number of
    // taps can be smaller than the number of colours. The guard only bounds the loop.
    for (int guard = 0; guard < 20; ++guard) {
      Settle();
      // In a match that goes on, the dice are enabled again for the next person. Without the check
      // for an empty queue the loop would tap once more and roll a value that nobody forced.
      if (!DiceEnabled() || DiceController::forcedValues().empty()) break;
      ASSERT_TRUE(Roll());
    }
    Settle();
  }
  // Keeps the lines in the order Log() gives them, so comparing the result with a list of colours
  // checks the finishing order too.
  std::vector<std::string> WinLines() {
    std::vector<std::string> out;
    for (std::string& line : Log())
      if (line.find("Team Wins!!") != std::string::npos) out.push_back(std::move(line));
    return out;
  }
  int MarkersShown() {
    int n = 0;
    for (const platform::GameObject* w : GameVariables::Instance()->WinnerArray)
      n += w->activeSelf() ? 1 : 0;
    return n;
  }
  // Looks the object up by name, "RedPosition" for Red. The result is used at once, so the open
  // scene must hold one for the colour.
  platform::Vec2 PositionMarker(const std::string& colour) {
    return engine.scenes().Find(colour + "Position")->position().xy();
  }
  bool VictoryShown() { return GameVariables::Instance()->victoryScreen->activeSelf(); }
};

const Seat kSeats[] = {
    {"2Player", false, {}},
    {"Quick2", false, {}},
    {"Quick3", false, {}},
    {"Quick4", false, {}},
    {"QuickAI2p", true, {"Green"}},
    {"QuickAI3p", true, {"Red", "Green"}},
    {"QuickAI", true, {"Red", "Green", "Yellow"}},
};

// Ends with three pieces on 57 and the fourth still in its yard, one short of a finish, so nothing
// that belongs to a finish may appear.
TEST_F(WinAndStandings, PieceHomeWithOthersOutGivesTheSameColourAnotherRollAndNoPlacing) {
  for (const Seat& seat : kSeats) {
    SCOPED_TRACE(seat.game);
    OpenSeat(seat);
    const std::string first = (*GameVariables::teams())[0];
    for (int k = 0; k < 2; ++k) Place(first, k, 57);
    Place(first, 2, 56);  // the last one stays in its yard
    Force(1);
    ASSERT_TRUE(Roll());
    Settle();

    EXPECT_EQ(Step(first, 2), 57);
    // The roll was a 1, so it is the piece reaching step 57 that keeps the turn with this colour.
    EXPECT_EQ(GameController::currentTeam(), first);
    EXPECT_TRUE(DiceEnabled());
    EXPECT_THAT(WinLines(), IsEmpty());
    EXPECT_EQ(MarkersShown(), 0);
    EXPECT_THAT(*GameController::quickWinners(), IsEmpty());
    EXPECT_EQ(GameController::winningTeam(), "");
  }
}

TEST_F(WinAndStandings, ComputerSeatWithPiecesOutRollsAgainByItself) {
  OpenSeat({"QuickAI2p", true, {"Green"}});
  for (int k = 0; k < 2; ++k) Place("Green", k, 57);
  Place("Green", 2, 56);
  Force(1);  // Blue: nothing to move
  Force(1);  // Green: home, with one piece still in its yard
  Force(2);  // Green again: nothing to move, the turn passes
  // Only Blue's roll is tapped. Both of Green's happen within Settle, and the emptied queue below
  // shows that the second one was made.
  ASSERT_TRUE(Roll());
  Settle();

  EXPECT_EQ(Step("Green", 2), 57);
  EXPECT_TRUE(DiceController::forcedValues().empty());
  EXPECT_EQ(GameController::currentTeam(), "Blue");
  EXPECT_THAT(WinLines(), IsEmpty());
  EXPECT_EQ(MarkersShown(), 0);
}

TEST_F(WinAndStandings, Quick4RedFinishingFirstLeavesBlueGreenYellowAndGreenPlaysNext) {
  OpenSeat({"Quick4", false, {}});
  ASSERT_THAT(*GameVariables::teams(), ElementsAre("Blue", "Red", "Green", "Yellow"));
  NearlyHome("Red");
  // The counters go by index in the turn order, not by colour. If Red's entry went out together
  // with Red, the list would read 1, 1, 0, which the check below tells apart from 1, 2, 1, 0.
  GameVariables::SetSixCounter(0, 1);
  GameVariables::SetSixCounter(1, 2);
  GameVariables::SetSixCounter(2, 1);
  GameVariables::SetSixCounter(3, 0);
  RollOnes(2);  // Blue has nothing to move; Red brings its last piece home

  EXPECT_THAT(WinLines(), ElementsAre("Red Team Wins!!"));
  EXPECT_THAT(*GameVariables::teams(), ElementsAre("Blue", "Green", "Yellow"));
  EXPECT_THAT(*GameController::quickWinners(), ElementsAre("Red"));
  const auto& winners = GameVariables::Instance()->WinnerArray;
  EXPECT_TRUE(winners[0]->activeSelf());
  EXPECT_EQ(MarkersShown(), 1);
  EXPECT_VEC2_NEAR(winners[0]->position().xy(), PositionMarker("Red"), 1e-5);
  // Taking Red out of index 1 moves Green from index 2 to index 1. The turn therefore stays on
  // index 1; stepping on to index 2 would skip Green and give it to Yellow.
  EXPECT_EQ(GameController::currentTeam(), "Green");
  EXPECT_TRUE(DiceEnabled());
  EXPECT_EQ(GameController::winningTeam(), "");
  // The counters stay with their positions.
  EXPECT_THAT(*GameVariables::sixCounter(), ElementsAre(1, 2, 1, 0));
  // Longer than the one second after which a decided match shows its victory screen, so a screen
  // still hidden means the match really goes on.
  Wait(1.5);
  EXPECT_FALSE(VictoryShown());
}

// The edge case of index 0: once Blue is taken out, Red stands at index 0 and must get the turn
// there.
TEST_F(WinAndStandings, FirstColourOfTheTurnOrderFinishingHandsTheTurnToTheSecond) {
  struct Row {
    Seat seat;
    std::vector<std::string> left;
  };
  const Row rows[] = {
      {{"Quick4", false, {}}, {"Red", "Green", "Yellow"}},
      {{"Quick3", false, {}}, {"Red", "Green"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.seat.game);
    OpenSeat(row.seat);
    NearlyHome("Blue");
    RollOnes(1);

    EXPECT_THAT(WinLines(), ElementsAre("Blue Team Wins!!"));
    EXPECT_THAT(*GameVariables::teams(), ElementsAreArray(row.left));
    EXPECT_EQ(GameController::currentTeam(), row.left[0]);
    EXPECT_TRUE(DiceEnabled());
    EXPECT_VEC2_NEAR(GameVariables::Instance()->WinnerArray[0]->position().xy(),
                     PositionMarker("Blue"), 1e-5);
  }
}

TEST_F(WinAndStandings, TwoColourQuickMatchEndsWithTheFirstFinisherAndShowsVictoryASecondLater) {
  for (const Seat& seat : {Seat{"Quick2", false, {}}, Seat{"QuickAI2p", true, {"Green"}}}) {
    SCOPED_TRACE(seat.game);
    OpenSeat(seat);
    const std::string first = (*GameVariables::teams())[0];
    NearlyHome(first);
    Force(1);
    ASSERT_TRUE(Roll());
    // Stops at the moment the winner is set. Settle would run on past the delay that is measured
    // next.
    ASSERT_TRUE(RunUntilTrue([] { return !GameController::winningTeam().empty(); }));
    const double decided = Now();

    EXPECT_THAT(WinLines(), ElementsAre(first + " Team Wins!!"));
    EXPECT_EQ(GameController::winningTeam(), first);
    EXPECT_THAT(*GameController::quickWinners(), ElementsAre(first));
    EXPECT_EQ(MarkersShown(), 1);
    EXPECT_VEC2_NEAR(GameVariables::Instance()->WinnerArray[0]->position().xy(),
                     PositionMarker(first), 1e-5);
    // 0.99 and 1.01 seconds close in on the one-second delay from both sides.
    RunUntil(decided + 0.99);
    EXPECT_FALSE(VictoryShown());
    RunUntil(decided + 1.01);
    EXPECT_TRUE(VictoryShown());
    Settle();
    EXPECT_FALSE(DiceEnabled());
  }
}

TEST_F(WinAndStandings, QuickMatchEndsWhenAllButOneHaveFinishedWithTheFinishingOrder) {
  struct Row {
    Seat seat;
    // One colour fewer than the game has: Quick4 lists three, and Yellow is left over.
    std::vector<std::string> finishers;  // in turn order
  };
  const Row rows[] = {
      {{"Quick3", false, {}}, {"Blue", "Red"}},
      {{"Quick4", false, {}}, {"Blue", "Red", "Green"}},
      {{"QuickAI3p", true, {"Red", "Green"}}, {"Blue", "Red"}},
      {{"QuickAI", true, {"Red", "Green", "Yellow"}}, {"Blue", "Red", "Green"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.seat.game);
    OpenSeat(row.seat);
    for (const std::string& colour : row.finishers) NearlyHome(colour);
    // The match goes on after each finisher but the last, or the next could not finish.
    RollOnes(row.finishers.size());

    std::vector<std::string> lines;
    for (const std::string& colour : row.finishers) lines.push_back(colour + " Team Wins!!");
    EXPECT_THAT(WinLines(), ElementsAreArray(lines));
    // The winning team is set only when the match ends, so it names the last colour to finish, not
    // the first. The order of placings is in quickWinners.
    EXPECT_EQ(GameController::winningTeam(), row.finishers.back());
    EXPECT_THAT(*GameController::quickWinners(), ElementsAreArray(row.finishers));
    // Marker n belongs to the n-th placing and stands at the position of the colour that took it.
    for (size_t n = 0; n < row.finishers.size(); ++n)
      EXPECT_VEC2_NEAR(GameVariables::Instance()->WinnerArray[n]->position().xy(),
                       PositionMarker(row.finishers[n]), 1e-5);
    EXPECT_EQ(MarkersShown(), static_cast<int>(row.finishers.size()));
    EXPECT_TRUE(VictoryShown());
    EXPECT_FALSE(DiceEnabled());
  }
}

// One colour home decides this game type although four are in the turn order. The winner also
// stays in that order, where a quick match that goes on takes it out.
TEST_F(WinAndStandings, TwoPlayerGameIsWonByTheFirstColourHomeWithoutPlacings) {
  OpenSeat({"2Player", false, {}});
  NearlyHome("Blue");
  RollOnes(1);

  EXPECT_THAT(WinLines(), ElementsAre("Blue Team Wins!!"));
  EXPECT_EQ(GameController::winningTeam(), "Blue");
  EXPECT_THAT(*GameController::quickWinners(), IsEmpty());
  EXPECT_EQ(MarkersShown(), 0);
  EXPECT_THAT(*GameVariables::teams(), ElementsAre("Blue", "Yellow", "Green", "Red"));
  EXPECT_TRUE(VictoryShown());
  EXPECT_FALSE(DiceEnabled());
}

}  // namespace
}  // namespace motion_test
