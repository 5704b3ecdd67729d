// Match worlds: each engine's records start from their initial values, are its own, and go
// back to them on a reset.
#include <gtest/gtest.h>

#include <string>

#include "platform/World.h"

namespace {

struct Counter {
  int value = 7;
};
struct Names {
  std::string first = "Blue";
};

TEST(WorldTest, EachWorldKeepsItsOwnRecordsFromTheirInitialValues) {
  platform::World one, two;
  EXPECT_EQ(one.Get<Counter>().value, 7);
  one.Get<Counter>().value = 3;
  one.Get<Names>().first = "Red";
  EXPECT_EQ(two.Get<Counter>().value, 7);
  EXPECT_EQ(two.Get<Names>().first, "Blue");
  EXPECT_EQ(&one.Get<Counter>(), &one.Get<Counter>()) << "one record per world";
  one.Reset();
  EXPECT_EQ(one.Get<Counter>().value, 7);
  EXPECT_EQ(one.Get<Names>().first, "Blue");
}

}  // namespace
