// What a client may ask of the server, on a clock of the test's own: a connection's messages
// a second, and an address's connections and rooms an hour.
#include <gtest/gtest.h>

#include "server/Limits.h"

namespace {

using server::AddressLimits;
using server::LimitClock;
using std::chrono::milliseconds;

TEST(MessageRateTest, ABurstOfFortyThenTwentyASecond) {
  LimitClock::time_point now{};
  server::MessageRate rate(20, now);
  int taken = 0;
  while (rate.Take(now)) ++taken;
  EXPECT_EQ(taken, 40);
  const struct {
    milliseconds after;
    bool taken;
  } cases[] = {
      {milliseconds(10), false}, {milliseconds(45), true},  {milliseconds(0), false},
      {milliseconds(50), true},  {milliseconds(40), false}, {milliseconds(10), true},
  };
  for (const auto& c : cases) {
    now += c.after;
    EXPECT_EQ(rate.Take(now), c.taken) << c.after.count();
  }
  // A quiet while fills the bucket again, never beyond the burst.
  now += std::chrono::hours(1);
  taken = 0;
  while (rate.Take(now)) ++taken;
  EXPECT_EQ(taken, 40);
  server::MessageRate any(0, now);
  for (int i = 0; i < 1000; ++i) EXPECT_TRUE(any.Take(now));
}

TEST(AddressLimitsTest, EachAddressHasItsConnectionsAndAQuarterAsManyRoomsAnHour) {
  LimitClock::time_point now{};
  AddressLimits limits(8);
  for (int i = 0; i < 8; ++i) EXPECT_TRUE(limits.Connect("10.0.0.1")) << i;
  EXPECT_FALSE(limits.Connect("10.0.0.1"));
  EXPECT_TRUE(limits.Connect("10.0.0.2")) << "another address counts apart";
  limits.Disconnect("10.0.0.1", now);
  EXPECT_TRUE(limits.Connect("10.0.0.1"));

  EXPECT_TRUE(limits.OpenRoom("10.0.0.1", now));
  EXPECT_TRUE(limits.OpenRoom("10.0.0.1", now + std::chrono::minutes(30)));
  EXPECT_FALSE(limits.OpenRoom("10.0.0.1", now + std::chrono::minutes(59)));
  EXPECT_TRUE(limits.OpenRoom("10.0.0.2", now + std::chrono::minutes(59)));
  // The first room is an hour old: its place is free again.
  EXPECT_TRUE(limits.OpenRoom("10.0.0.1", now + std::chrono::minutes(60)));
  EXPECT_FALSE(limits.OpenRoom("10.0.0.1", now + std::chrono::minutes(61)));
}

TEST(AddressLimitsTest, NoneAtZero) {
  AddressLimits limits(0);
  for (int i = 0; i < 1000; ++i) {
    EXPECT_TRUE(limits.Connect("10.0.0.1"));
    EXPECT_TRUE(limits.OpenRoom("10.0.0.1", LimitClock::time_point{}));
  }
}

}  // namespace
