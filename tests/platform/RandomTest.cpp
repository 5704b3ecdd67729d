// Known answers of the random source: a seed must give the same draws on every machine and
// in every build, since replays, scripts and the bench signature stand on them.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/Random.h"

namespace {

TEST(RandomKnownAnswers, SeedsGiveTheseDraws) {
  platform::Random fortyTwo(42);
  const std::vector<uint32_t> expected = {3413346080u, 3508673569u, 3540666473u, 2418394718u};
  for (uint32_t value : expected) EXPECT_EQ(fortyTwo.Next(), value);

  platform::Random zero(0);
  EXPECT_EQ(zero.Next(), 1774745655u);

  platform::Random dice(7);
  std::vector<int> faces;
  for (int i = 0; i < 6; ++i) faces.push_back(dice.Range(1, 7));
  EXPECT_EQ(faces, (std::vector<int>{4, 1, 6, 1, 6, 1}));
}

}  // namespace
