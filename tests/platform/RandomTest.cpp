// The seeded random source: the same seed gives the same draws, bounded draws reach every
// value of their range and no other, and known answers hold on every machine and in every
// build, since replays, scripts and the bench signature stand on them.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <set>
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

TEST(RandomTest, SameSeedGivesTheSameSequence) {
  platform::Random a(42), b(42), other(43);
  std::vector<uint32_t> first, second, different;
  for (int i = 0; i < 64; ++i) {
    first.push_back(a.Next());
    second.push_back(b.Next());
    different.push_back(other.Next());
  }
  EXPECT_EQ(first, second);
  EXPECT_NE(first, different);

  a.Seed(42);
  for (uint32_t expected : first) ASSERT_EQ(a.Next(), expected);
}

TEST(RandomTest, RangeStaysWithinItsBoundsAndReachesEveryValue) {
  const struct {
    int min;
    int maxExclusive;
  } cases[] = {
      {1, 7}, {0, 1}, {-3, 3}, {5, 5}, {5, 4}, {-2000000000, 2000000000}, {INT_MIN, INT_MAX},
  };
  platform::Random random(7);
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "Range(" << c.min << ", " << c.maxExclusive << ")");
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
      const int v = random.Range(c.min, c.maxExclusive);
      if (c.maxExclusive <= c.min) {
        ASSERT_EQ(v, c.min);
      } else {
        ASSERT_GE(v, c.min);
        ASSERT_LT(v, c.maxExclusive);
      }
      seen.insert(v);
    }
    // Small ranges show every value, the last one included.
    const long long width = static_cast<long long>(c.maxExclusive) - c.min;
    if (width > 0 && width <= 16) {
      EXPECT_EQ(seen.size(), static_cast<size_t>(width));
    }
  }
}

}  // namespace
