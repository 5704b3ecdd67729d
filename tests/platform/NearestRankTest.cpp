// Medians and percentiles by nearest rank, the one rule every printed figure uses.
#include <gtest/gtest.h>

#include <vector>

#include "platform/NearestRank.h"

namespace {

TEST(NearestRankTest, TakesTheSmallestValueWithTheShareAtOrBelowIt) {
  const std::vector<double> tenShuffled = {7, 3, 10, 1, 9, 2, 8, 5, 4, 6};
  const struct {
    std::vector<double> values;
    double q;
    double expected;
  } cases[] = {
      {tenShuffled, 0.5, 5},  {tenShuffled, 0.9, 9}, {tenShuffled, 0.99, 10},
      {tenShuffled, 0.01, 1}, {{42}, 0.5, 42},       {{}, 0.5, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::NearestRank(c.values, c.q), c.expected) << c.q;
}

}  // namespace
