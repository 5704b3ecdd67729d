// The statistics kept with the preferences: what one ended match adds, table by table, and the
// counts saved together in the preference file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/MatchStats.h"
#include "platform/Preferences.h"
#include "support/LudoProcess.h"

namespace {

// One ended match and the running totals expected once it has been counted. The steps share one
// store, so the figures depend on the order of the steps.
struct Step {
  const char* game;
  bool vsComputer, won;
  // A place of 0 stands for none and must leave Computer.BestPlace alone; a lower place is a
  // better one.
  int place;
  // The figures after it: "group.figure" = value; "" for absent.
  std::vector<std::pair<std::string, std::string>> figures;
};

TEST(StatisticsTest, EachEndedMatchAddsToItsTypeAndToTheComputersFigures) {
  // Traced over the six matches, Computer.Played goes 1, 2, 2, 3, 4, 5 and Computer.Streak goes 1,
  // 0, 0, 1, 2, 0: the local match moves neither, and a loss resets the streak to a stored "0"
  // rather than removing it.
  const Step steps[] = {
      {"QuickAI2p",
       true,
       true,
       1,
       {{"QuickAI2p.Played", "1"},
        {"QuickAI2p.Won", "1"},
        {"Computer.Played", "1"},
        {"Computer.Won", "1"},
        {"Computer.BestPlace", "1"},
        {"Computer.Streak", "1"}}},
      {"QuickAI",
       true,
       false,
       3,
       {{"QuickAI.Played", "1"},
        {"QuickAI.Won", ""},
        {"Computer.Played", "2"},
        {"Computer.BestPlace", "1"},
        {"Computer.Streak", "0"}}},
      // A local match has no person's win and leaves the computer's figures alone.
      {"Quick4",
       false,
       false,
       0,
       {{"Quick4.Played", "1"}, {"Quick4.Won", ""}, {"Computer.Played", "2"}}},
      {"2Player", true, true, 1, {{"2Player.Won", "1"}, {"Computer.Streak", "1"}}},
      {"QuickAI2p",
       true,
       true,
       1,
       {{"QuickAI2p.Played", "2"}, {"Computer.Won", "3"}, {"Computer.Streak", "2"}}},
      // A classic loss has no place: the best place stays.
      {"2Player",
       true,
       false,
       0,
       {{"2Player.Played", "2"}, {"Computer.BestPlace", "1"}, {"Computer.Streak", "0"}}},
  };
  // Created outside the loop on purpose: a fresh store for each step would make every count 1.
  platform::Preferences prefs;
  for (size_t i = 0; i < std::size(steps); ++i) {
    SCOPED_TRACE("match " + std::to_string(i + 1));
    const Step& step = steps[i];
    MatchStats::Count(prefs, {step.game, step.vsComputer, step.won, step.place});
    // Only the listed figures are compared. An expected "" means the key reads as empty, so a type
    // with no win must not show "0".
    for (const auto& [key, value] : steps[i].figures)
      EXPECT_EQ(prefs.Get("Stats." + key), value) << key;
  }
}

TEST(StatisticsTest, ABetterPlaceReplacesTheBestAndAStoredGarbleCountsAsNone) {
  platform::Preferences prefs;
  // The negative count is dropped before adding: the result is 0 + 1 = 1, not -4 + 1 = -3.
  prefs.Set("Stats.Computer.Played", "-4");
  MatchStats::Count(prefs, {"QuickAI", true, false, 4});
  EXPECT_EQ(prefs.Get("Stats.Computer.Played"), "1");
  EXPECT_EQ(prefs.Get("Stats.Computer.BestPlace"), "4");
  // After the 4 above come 2 and 3: the 2 replaces the 4, and the worse 3 leaves the 2 in place.
  MatchStats::Count(prefs, {"QuickAI", true, false, 2});
  MatchStats::Count(prefs, {"QuickAI", true, false, 3});
  EXPECT_EQ(prefs.Get("Stats.Computer.BestPlace"), "2");
}

TEST(StatisticsTest, TheCountsOfAMatchAreSavedTogether) {
  test_support::TempFolder folder;
  platform::Preferences prefs = platform::Preferences::Open(folder.path(), nullptr);
  MatchStats::Count(prefs, {"QuickAI3p", true, true, 1});
  // The first store is still alive and nothing here asks it to save, so the figures can only be
  // read back if Count itself wrote them to the folder.
  const platform::Preferences reread = platform::Preferences::Open(folder.path(), nullptr);
  for (const char* key : {"Stats.QuickAI3p.Played", "Stats.QuickAI3p.Won", "Stats.Computer.Played",
                          "Stats.Computer.Won", "Stats.Computer.Streak"})
    EXPECT_EQ(reread.Get(key), "1") << key;
}

}  // namespace
