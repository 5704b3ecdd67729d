// The start of a match: the registry reset, and how each game type seats the colours
// (turn order, quick-match size, hidden pieces, dice spots and banners, log lines), where
// the dice starts and how the first colour's banner is set pulsing.
#include <gmock/gmock.h>

#include <set>
#include <string>
#include <vector>

#include "RulesFixture.h"
#include "screens/BackController.h"

namespace rules_test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

using Strings = std::vector<std::string>;

using MatchRegistry = RulesFixture;

// The Quick3 match and the two counters set by hand make sure that values differ from the defaults
// before the reset, so a reset that did nothing would fail.
TEST_F(MatchRegistry, ResetInstallsDefaultsWhateverThePreviousMatchLeft) {
  Open("Quick3", false);
  ASSERT_EQ(GameVariables::quickWinCount(), 3);
  GameVariables::SetSixCounter(0, 2);
  GameVariables::SetSixCounter(3, 1);
  // Keeps hold of the old list to show that the reset installs a new one: the old list must still
  // read 2, 0, 0, 1 afterwards.
  const auto oldCounters = GameVariables::GetSixCounter();

  GameVariables::InitAllVariables();
  EXPECT_THAT(*GameVariables::teams(), ElementsAre("Blue", "Yellow", "Green", "Red"));
  EXPECT_EQ(GameVariables::quickWinCount(), 4);
  EXPECT_THAT(*GameVariables::sixCounter(), ElementsAre(0, 0, 0, 0));
  EXPECT_NE(GameVariables::sixCounter(), oldCounters);
  EXPECT_THAT(*oldCounters, ElementsAre(2, 0, 0, 1));
  EXPECT_TRUE(GameVariables::allPlayerObjects()->empty());
  EXPECT_TRUE(GameVariables::allBlocks()->empty());
  EXPECT_EQ(GameController::currentTeam(), "");
  EXPECT_EQ(DiceController::diceNo(), 0);
  EXPECT_EQ(DiceController::maximumSixCounter(), 0);
}

TEST_F(MatchRegistry, NewTeamsLeaveAListObtainedEarlierAsItWas) {
  Open("2Player", false);
  // Setting the teams has to replace the list, not edit it in place, or this earlier copy of the
  // pointer would show Red and Green too.
  const auto earlier = GameVariables::GetCurrentTeams();
  GameVariables::SetCurrentTeams({"Red", "Green"});
  EXPECT_THAT(*GameVariables::GetCurrentTeams(), ElementsAre("Red", "Green"));
  EXPECT_THAT(*earlier, ElementsAre("Blue", "Yellow", "Green", "Red"));
}

// The flag is raised twice to cover both ways in: opening through the fixture and loading the
// scene directly.
TEST_F(MatchRegistry, BackFlagIsClearedByEveryMatchStart) {
  BackController::backPressed() = true;
  Open("2Player", false);
  EXPECT_FALSE(BackController::backPressed());
  BackController::backPressed() = true;
  engine.scenes().LoadScene("GamePlay");
  EXPECT_FALSE(BackController::backPressed());
}

// One row of expectations. The first entry of teams is also the colour expected to play first, so
// the list may not be empty.
struct SeatingCase {
  std::string game;
  bool isComputer;
  int quickWinCount;
  Strings teams;
  Strings hiddenColours;  // pieces, dice spots and banners of these colours are hidden
  Strings seatingLog;     // "First Set", "Second Set" and "gameObj.name ..." lines
};

// The lines the seating writes, without anything else the match start logs.
Strings SeatingLines(const Strings& lines) {
  Strings out;
  // rfind with position 0 matches only at the start of the line, which makes it a prefix test.
  for (const std::string& l : lines)
    if (l == "First Set" || l == "Second Set" || l.rfind("gameObj.name", 0) == 0) out.push_back(l);
  return out;
}

// Sixteen lines, hidden Yellow included, in the order Blue, Yellow, Green, Red and not in the turn
// order of the match that logs them.
Strings EveryPieceLine() {
  Strings out;
  for (const char* colour : {"Blue", "Yellow", "Green", "Red"})
    for (int k = 1; k <= 4; ++k)
      out.push_back(std::string("gameObj.name ") + colour + "Piece" + std::to_string(k));
  return out;
}

class Seating : public RulesFixture {
 protected:
  // Expects a match that has just been opened: no piece stands on a block yet, and the dice is
  // enabled at the first colour's spot.
  void ExpectSeated(const SeatingCase& c) {
    SCOPED_TRACE(c.game + (c.isComputer ? " versus computer" : " local"));
    EXPECT_EQ(GameVariables::quickWinCount(), c.quickWinCount);
    EXPECT_THAT(*GameVariables::teams(), ElementsAreArray(c.teams));
    EXPECT_EQ(GameController::currentTeam(), c.teams[0]);
    const std::set<std::string> hidden(c.hiddenColours.begin(), c.hiddenColours.end());
    for (const char* colour : {"Blue", "Yellow", "Green", "Red"}) {
      // One flag covers a colour's four pieces, its dice spot and its banner, which have to be
      // shown or hidden together.
      const bool shown = !hidden.count(colour);
      // Hidden pieces keep their records.
      ASSERT_EQ(GameVariables::PlayersOfColour(colour)->size(), 4u) << colour;
      for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(Piece(colour, k).GetPlayerGameObject()->activeSelf(), shown) << colour << k;
        EXPECT_EQ(Piece(colour, k).GetPlayerBlock(), nullptr) << colour << k;
      }
      EXPECT_EQ(engine.scenes().Find(std::string("Dice_") + colour)->activeSelf(), shown) << colour;
      EXPECT_EQ(engine.scenes().Find(std::string(colour) + "Player")->activeSelf(), shown)
          << colour;
    }
    // Hiding a colour removes nothing from the registry, so the count stays 16 even when only two
    // colours play.
    EXPECT_EQ(GameVariables::allPlayerObjects()->size(), 16u);
    EXPECT_EQ(DicePosition(), SpotOf(c.teams[0]));
    EXPECT_TRUE(DiceEnabled());
    EXPECT_THAT(SeatingLines(Log()), ElementsAreArray(c.seatingLog));
  }
};

TEST_F(Seating, EachGameTypeSeatsItsColours) {
  // The classic order and the travel order below hold the same four colours and both go with a win
  // count of 4, so the turn order is what tells a Quick4 seating from a 2Player one.
  const Strings all = {"Blue", "Yellow", "Green", "Red"};
  const Strings travel = {"Blue", "Red", "Green", "Yellow"};
  const Strings three = {"Blue", "Red", "Green"};
  const SeatingCase cases[] = {
      {"2Player", true, 4, all, {}, {}},
      {"2Player", false, 4, all, {}, {}},
      {"QuickAI2p", true, 2, {"Blue", "Green"}, {"Red", "Yellow"}, {}},
      {"QuickAI3p", true, 3, three, {"Yellow"}, EveryPieceLine()},
      {"QuickAI", true, 4, travel, {}, {}},
      {"Quick3", false, 3, three, {"Yellow"}, {}},
      {"Quick4", false, 4, travel, {}, {}},
      // A quick type with the other computer flag, or no type at all, is seated like "2Player".
      {"QuickAI2p", false, 4, all, {}, {}},
      {"QuickAI3p", false, 4, all, {}, {}},
      {"QuickAI", false, 4, all, {}, {}},
      {"Quick2", true, 4, all, {}, {}},
      {"Quick3", true, 4, all, {}, {}},
      {"Quick4", true, 4, all, {}, {}},
      {"", false, 4, all, {}, {}},
  };
  for (const SeatingCase& c : cases) {
    // Opening also has to start a fresh log: the rows after QuickAI3p expect no seating lines,
    // although that row wrote sixteen.
    Open(c.game, c.isComputer);
    ExpectSeated(c);
  }
}

TEST_F(Seating, QuickTwoSeatsEitherPairWithEvenChance) {
  const SeatingCase first{"Quick2", false, 2, {"Blue", "Green"}, {"Yellow", "Red"}, {"First Set"}};
  const SeatingCase second{"Quick2",          false,         2, {"Yellow", "Red"},
                           {"Green", "Blue"}, {"Second Set"}};
  int firstCount = 0;
  const int matches = 200;
  for (int seed = 1; seed <= matches; ++seed) {
    // The seed is the loop counter, so the same 200 draws are made on each run and the counts
    // below do not vary by chance.
    Open("Quick2", false, {}, static_cast<uint64_t>(seed));
    const bool isFirst = (*GameVariables::teams())[0] == "Blue";
    firstCount += isFirst;
    ExpectSeated(isFirst ? first : second);
    // Stops at the first bad seating, which would otherwise be reported again for most of the
    // remaining seeds.
    if (HasFailure()) break;
  }
  // The multiplication comes first, since 35 / 100 alone is 0 in integers. With 200 matches the
  // bounds are 70 and 130, so 71 to 129 first pairs pass.
  EXPECT_GT(firstCount, matches * 35 / 100);
  EXPECT_LT(firstCount, matches * 65 / 100);
}

TEST_F(Seating, FirstColoursBannerPulsesAtOnceAndAgainAFifthOfASecondLater) {
  // Only game and isComputer are read from these rows; the other fields just fill the struct.
  for (const SeatingCase& c : {SeatingCase{"2Player", false, 4, {"Blue"}, {}, {}},
                               SeatingCase{"QuickAI2p", true, 2, {"Blue"}, {}, {}}}) {
    SCOPED_TRACE(c.game);
    Open(c.game, c.isComputer);
    auto& banner = *engine.scenes().Find("BluePlayer")->GetComponent<platform::Animator>();
    // Taking the triggers also empties the record, so each later check sees only what fired since
    // the one before.
    EXPECT_THAT(banner.TakeFiredTriggers(), ElementsAre("Idle", "Turn"));
    Wait(0.15);
    EXPECT_THAT(banner.TakeFiredTriggers(), ElementsAre());
    // The waits bracket the second pulse: nothing by 0.15 seconds, then one Turn by 0.25.
    Wait(0.1);
    EXPECT_THAT(banner.TakeFiredTriggers(), ElementsAre("Turn"));
    // A further second without a trigger shows that the pulse is not repeated.
    Wait(1);
    EXPECT_THAT(banner.TakeFiredTriggers(), ElementsAre());
    // The other banners only idle.
    auto& other = *engine.scenes().Find("GreenPlayer")->GetComponent<platform::Animator>();
    // This banner was not read before, so its record covers the opening and all 1.25 seconds
    // since: two Idles and no Turn.
    EXPECT_THAT(other.TakeFiredTriggers(), ElementsAre("Idle", "Idle"));
  }
}

TEST_F(Seating, QuickTwoSecondPairPulsesTheYellowBanner) {
  for (int seed = 1; seed <= 50; ++seed) {
    Open("Quick2", false, {}, static_cast<uint64_t>(seed));
    // Seeds that seat the Blue pair are skipped; the first one that seats Yellow is checked and
    // ends the test.
    if ((*GameVariables::teams())[0] != "Yellow") continue;
    auto& banner = *engine.scenes().Find("YellowPlayer")->GetComponent<platform::Animator>();
    EXPECT_THAT(banner.TakeFiredTriggers(), ElementsAre("Idle", "Turn"));
    Wait(0.25);
    EXPECT_THAT(banner.TakeFiredTriggers(), ElementsAre("Turn"));
    auto& blue = *engine.scenes().Find("BluePlayer")->GetComponent<platform::Animator>();
    // Discards what Blue's banner has fired so far, so the check after the next wait covers that
    // quarter second alone.
    blue.TakeFiredTriggers();
    Wait(0.25);
    EXPECT_THAT(blue.TakeFiredTriggers(), ElementsAre());
    return;
  }
  // Reached only when all 50 seeds were skipped; without it the test would pass having checked
  // nothing.
  FAIL() << "no seed seated Yellow first";
}

}  // namespace
}  // namespace rules_test
