// The match's events reach the listeners that follow them, in the order they started, and
// nobody once they stop; each engine's world has followers of its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/MatchEvents.h"
#include "platform/Engine.h"

namespace {

// Recorders can share one list, so the order of its entries shows which listener was reached
// first.
struct Recorder : MatchEvents {
  Recorder(std::string name, std::vector<std::string>& heard)
      : name(std::move(name)), heard(heard) {}
  void Rolled(int value) override { heard.push_back(name + " rolled " + std::to_string(value)); }
  void TurnPassing() override { heard.push_back(name + " passing"); }
  std::string name;
  // Held by reference: the list must outlive the recorder, so the tests declare it first.
  std::vector<std::string>& heard;
};

TEST(MatchEventsTest, AnEventReachesItsFollowersInOrderAndNobodyAfterTheyStop) {
  platform::Engine engine;
  platform::EngineScope scope(engine);
  std::vector<std::string> heard;
  Recorder rolls("a", heard), both("b", heard);
  MatchEvents::Listen<&MatchEvents::Rolled>(rolls);
  // Rolled is named second here, yet b still hears it after a, because b began to listen later.
  MatchEvents::Listen<&MatchEvents::TurnPassing, &MatchEvents::Rolled>(both);

  MatchEvents::Raise<&MatchEvents::Rolled>(6);
  MatchEvents::Raise<&MatchEvents::TurnPassing>();
  // Stopping names no event and ends both: the roll of 2 then reaches a alone, and the second
  // TurnPassing reaches nobody.
  MatchEvents::StopListening(both);
  MatchEvents::Raise<&MatchEvents::Rolled>(2);
  MatchEvents::Raise<&MatchEvents::TurnPassing>();
  MatchEvents::StopListening(rolls);
  // Raising an event that has no followers left is allowed and adds nothing to the list.
  MatchEvents::Raise<&MatchEvents::Rolled>(3);

  EXPECT_EQ(heard,
            (std::vector<std::string>{"a rolled 6", "b rolled 6", "b passing", "a rolled 2"}));
}

TEST(MatchEventsTest, EachWorldHasFollowersOfItsOwn) {
  platform::Engine first, second;
  std::vector<std::string> heard;
  Recorder listener("a", heard);
  {
    platform::EngineScope scope(first);
    MatchEvents::Listen<&MatchEvents::Rolled>(listener);
  }
  {
    // The listener follows only in the first world, so the 4 raised here must not be recorded.
    platform::EngineScope scope(second);
    MatchEvents::Raise<&MatchEvents::Rolled>(4);
  }
  // Followers outlast the scope they were added in: entering the first world again finds the
  // listener still there, and the 5 is heard.
  platform::EngineScope scope(first);
  MatchEvents::Raise<&MatchEvents::Rolled>(5);
  MatchEvents::StopListening(listener);
  EXPECT_EQ(heard, (std::vector<std::string>{"a rolled 5"}));
}

}  // namespace
