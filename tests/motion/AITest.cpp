// The computer player's choice among movable pieces: every rule of its priority chain on
// its own, which rule wins over which, and which piece wins within one rule.
#include <ostream>
#include <string>
#include <vector>

#include "MotionFixture.h"
#include "dice/AIController.h"
#include "dice/DiceController.h"

namespace motion_test {
namespace {

struct Mover {
  int k;     // Blue piece
  int step;  // Blue step, 0 for the yard
};
struct Enemy {
  const char* colour;
  int k;
  int blueStep;  // the block, counted as Blue counts it
};
struct ChoiceCase {
  const char* name;
  int dice;
  std::vector<Mover> movable;  // in the order handed to the computer player
  std::vector<Enemy> enemies;
  int chosen;  // Blue piece
};
void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }

// Safe blocks on Blue's path: steps 1, 9, 14, 22, 27, 35, 40 and 48.
const ChoiceCase kCases[] = {
    {"SixBringsOutTheYardPieceBeforeACapture", 6, {{0, 10}, {1, 0}}, {{"Yellow", 0, 16}}, 1},
    {"FirstYardPieceInListOrder", 6, {{2, 0}, {1, 0}, {0, 30}}, {}, 2},
    {"FinisherBeforeACapture", 3, {{0, 20}, {1, 54}}, {{"Yellow", 0, 23}}, 1},
    {"FirstFinisherInListOrder", 3, {{3, 54}, {0, 54}, {1, 10}}, {}, 3},
    // Piece 1 is first in the list; its victim comes later in the registry than piece 0's.
    {"FirstCaptureInListOrder", 2, {{1, 30}, {0, 3}}, {{"Red", 0, 32}, {"Yellow", 0, 5}}, 1},
    {"EnemyOnSafeLandingIsNoCapture", 3, {{0, 6}, {1, 20}}, {{"Yellow", 0, 9}, {"Red", 0, 23}}, 1},
    {"SafeLandingWithAnEnemyIsTakenForSafety", 3, {{0, 20}, {1, 6}}, {{"Yellow", 0, 9}}, 1},
    {"FirstSafeLandingInListOrder", 3, {{1, 19}, {0, 6}}, {}, 1},
    {"UnsafePieceWithNoEnemyOnItsWayIsPreferred", 4, {{0, 15}, {1, 28}}, {{"Yellow", 0, 17}}, 1},
    {"EnemiesNearBothTakesTheFirst",
     4,
     {{0, 15}, {1, 28}},
     {{"Yellow", 0, 17}, {"Green", 0, 30}},
     0},
    {"EnemyBehindAPieceDoesNotCount", 4, {{0, 15}, {1, 28}}, {{"Yellow", 0, 13}}, 0},
    {"ValueOneSeesAnEnemyOnTheOwnBlock", 1, {{0, 15}, {1, 28}}, {{"Yellow", 0, 15}}, 1},
    {"ValueOneLooksNoFurtherThanTheOwnBlock", 1, {{0, 15}, {1, 28}}, {{"Yellow", 0, 17}}, 0},
    {"PieceOnASafeBlockIsNoUnsafeCandidate", 2, {{0, 9}, {1, 28}}, {}, 1},
    {"AllOnSafeBlocksTakesTheFirst", 2, {{0, 9}, {1, 22}}, {}, 0},
    {"AllOnSafeBlocksTakesTheFirstInListOrder", 2, {{1, 22}, {0, 9}}, {}, 1},
};

class ComputerPlayerChoice : public MotionFixture,
                             public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(ComputerPlayerChoice, PicksByPriority) {
  const ChoiceCase& c = GetParam();
  Open("2Player", false);
  auto movable = NewList<Player*>();
  for (const Mover& m : c.movable) {
    if (m.step != 0) PlaceAtBlue("Blue", m.k, m.step);
    movable->push_back(&Piece("Blue", m.k));
  }
  for (const Enemy& e : c.enemies) PlaceAtBlue(e.colour, e.k, e.blueStep);
  DiceController::diceNo() = c.dice;

  Player* chosen = AIController::InitAIPlayers(movable);

  ASSERT_NE(chosen, nullptr);
  EXPECT_EQ(chosen->GetPlayerGameObject()->name(),
            Piece("Blue", c.chosen).GetPlayerGameObject()->name());
}

INSTANTIATE_TEST_SUITE_P(Rules, ComputerPlayerChoice, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ChoiceCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace motion_test
