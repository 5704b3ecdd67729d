// The table of game types checked against itself: the computer plays only seated colours and
// never Blue, the counts of each record agree with its seats, exactly one type is the classic
// game, and the lookups by name, by options and by mode and count find the records they should.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "match/Colours.h"
#include "match/GameType.h"

namespace {

bool Has(const std::vector<std::string>& list, const std::string& colour) {
  return std::find(list.begin(), list.end(), colour) != list.end();
}

TEST(GameTypeTest, EveryRecordAgreesWithItself) {
  int classics = 0;
  std::set<std::string> names;
  for (const GameType& t : GameType::All()) {
    SCOPED_TRACE(t.game);
    EXPECT_TRUE(names.insert(t.game).second) << "named twice";
    ASSERT_FALSE(t.seatings.empty());
    for (const auto& seats : t.seatings) {
      EXPECT_EQ(seats.size(), t.seatings.front().size());
      EXPECT_EQ(std::set<std::string>(seats.begin(), seats.end()).size(), seats.size());
      for (const std::string& colour : seats)
        EXPECT_NE(std::find(colours::kDefaultOrder.begin(), colours::kDefaultOrder.end(), colour),
                  colours::kDefaultOrder.end())
            << colour;
      // The computer's colours are seated, and the person keeps Blue.
      for (const std::string& colour : t.aiColor) EXPECT_TRUE(Has(seats, colour)) << colour;
    }
    EXPECT_FALSE(Has(t.aiColor, "Blue"));
    EXPECT_TRUE(t.isComputer || t.aiColor.empty());
    const size_t seated = t.seatings.front().size();
    if (t.classic) {
      ++classics;
      EXPECT_EQ(t.seatings.size(), 1u);
      EXPECT_EQ(seated, colours::kDefaultOrder.size());
      EXPECT_EQ(t.quickWinCount, 4);
    } else {
      // A quick match seats as many colours as end it, and its result counts them all.
      EXPECT_EQ(static_cast<size_t>(t.quickWinCount), seated);
      EXPECT_EQ(static_cast<size_t>(t.reportedColours), seated);
      EXPECT_EQ(GameType::Quick(t.isComputer, static_cast<int>(seated)), &t);
    }
    // Two seatings are drawn between: they share no colour.
    if (t.seatings.size() == 2) {
      for (const std::string& colour : t.seatings[0]) EXPECT_FALSE(Has(t.seatings[1], colour));
    }
    EXPECT_EQ(GameType::Find(t.game), &t);
  }
  EXPECT_EQ(classics, 1);
  EXPECT_TRUE(GameType::Classic().classic);
}

TEST(GameTypeTest, OptionsThatNoTypeSeatsAreSeatedAsTheClassicGame) {
  for (const GameType& t : GameType::All()) {
    SCOPED_TRACE(t.game);
    EXPECT_EQ(&GameType::SeatedAs(t.game, t.isComputer), &t);
    EXPECT_EQ(&GameType::SeatedAs(t.game, !t.isComputer), &GameType::Classic());
  }
  EXPECT_EQ(&GameType::SeatedAs("", false), &GameType::Classic());
  EXPECT_EQ(GameType::Find("quickai"), nullptr);
  for (const int colours : {0, 1, 5})
    for (const bool computer : {false, true})
      EXPECT_EQ(GameType::Quick(computer, colours), nullptr);
}

}  // namespace
