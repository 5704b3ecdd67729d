// The match check catches a fault planted in a consistent match: a piece off its path,
// and turn orders and standings that contradict the colours seated at the start.
#include <gmock/gmock.h>

#include <functional>
#include <string>

#include "RulesFixture.h"
#include "platform/Engine.h"
#include "turn/MatchCheck.h"

namespace rules_test {
namespace {

// The plants capture nothing: each one reaches the current match through static accessors, so it
// must run after Open and PlaceAll have set that match up.
struct PlantedFault {
  const char* what;
  std::function<void()> plant;
  const char* fault;  // a part of the message expected; empty: none
};

using MatchChecking = RulesFixture;

// Each row opens a fresh Quick4 match, so one plant cannot leak into the next: the row that
// expects Yellow to have left the turn order needs the full seated list back after earlier rows
// cut it to three.
TEST_F(MatchChecking, FindsEveryPlantedFault) {
  const PlantedFault cases[] = {
      {"nothing planted", [] {}, ""},
      {"a piece on a block without its colour's entry",
       [] { GameVariables::bluePlayers()->front()->SetPlayerBlock(BoardIndex::BlockFor("r", 53)); },
       "on step 0"},
      {"a colour finished twice",
       [] {
         *GameController::quickWinners() = {"Red", "Red"};
       },
       "Red finished twice"},
      {"a finisher that was never seated",
       [] {
         // Seated colours and turn order shrink together, leaving Yellow in the standings as the
         // only contradiction.
         MatchCheck::seated() = {"Blue", "Red", "Green"};
         *GameVariables::teams() = {"Blue", "Red", "Green"};
         *GameController::quickWinners() = {"Yellow"};
       },
       "Yellow finished but was not in play"},
      {"a colour in turn that was never seated",
       [] {
         // The turn order is left alone and still holds Yellow, which the shortened seated list
         // now contradicts.
         MatchCheck::seated() = {"Blue", "Red", "Green"};
       },
       "Yellow is in turn but"},
      {"a colour gone without finishing",
       [] {
         *GameVariables::teams() = {"Blue", "Red", "Green"};
       },
       "Yellow left the turn order"},
      {"a finisher still in turn", [] { *GameController::quickWinners() = {"Green"}; },
       "Green finished but still takes turns"},
      {"a colour to play out of the turn order",
       [] {
         *GameVariables::teams() = {"Blue", "Green", "Yellow"};
         *GameController::quickWinners() = {"Red"};
         // Red's finish and its absence from the turn order agree with each other, so only the
         // colour to play is wrong.
         GameController::currentTeam() = "Red";
       },
       "the colour to play, Red, is not in the turn order"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Open("Quick4", false);
    // Blue's piece 0 is not placed here, which is why the first plant, moving that piece's block
    // alone, is reported on step 0.
    PlaceAll({{"Blue", 1, 20}, {"Red", 0, 57}});
    c.plant();
    // An empty text needs the exact comparison, because HasSubstr("") would accept any message.
    if (*c.fault)
      EXPECT_THAT(MatchCheck::Check(), ::testing::HasSubstr(c.fault));
    else
      EXPECT_EQ(MatchCheck::Check(), "");
  }
}

// 50 to 57 lands on the last step and passes, while 54 to 58 overshoots it by one. 57 to 57 also
// goes nowhere, but must be reported as a finished piece.
TEST(MatchCheckMoves, OnlyForwardMovesUpToTheFinishPass) {
  platform::Engine engine;  // the finish step is the match world's
  const platform::EngineScope scope(engine);
  const struct {
    int from, to;
    const char* fault;
  } cases[] = {
      {0, 1, ""},
      {50, 57, ""},
      {54, 58, "past the finish"},
      {57, 57, "a finished piece moved"},
      {12, 12, "goes nowhere"},
  };
  for (const auto& c : cases) {
    const std::string fault = MatchCheck::CheckMove(c.from, c.to);
    if (*c.fault)
      EXPECT_THAT(fault, ::testing::HasSubstr(c.fault)) << c.from << " to " << c.to;
    else
      EXPECT_EQ(fault, "") << c.from << " to " << c.to;
  }
}

}  // namespace
}  // namespace rules_test
