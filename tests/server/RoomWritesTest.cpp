// What a room says waits for its writes: a welcome until its seat's claim is kept, an event
// until its entry is, and whatever was said after them behind them, so that a store that
// keeps nothing lets nothing out; and a room keeps only the last events a resume may need.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "RoomFixture.h"

namespace server_test {
namespace {

using server::StoreWrite;

// Holds the room's writes while `holding`, as the server's writer does while a commit is
// under way; KeepAll then keeps them in the store in order and tells the room of each.
class HeldJournal : public server::RoomJournal {
 public:
  explicit HeldJournal(RoomFixture& f) : f_(f) {}
  void Write(StoreWrite write) override {
    held.push_back(std::move(write));
    if (!holding) KeepAll();
  }
  void KeepAll() {
    for (const StoreWrite& w : std::exchange(held, {})) {
      f_.store.Keep({w});
      f_.room->Kept(f_.now);
    }
  }
  bool holding = false;
  std::vector<StoreWrite> held;

 private:
  RoomFixture& f_;
};

size_t EntriesKept(const RoomFixture& f) { return f.store.Find("ABC234")->entries.size(); }

TEST(RoomWritesTest, AWelcomeWaitsForItsSeatToBeKept) {
  RoomFixture f;
  HeldJournal journal(f);
  journal.holding = true;
  f.journal = &journal;
  f.Open("Quick2", {"person", "person"});
  auto host = std::make_shared<FakeClient>();
  f.room->Join(host, f.now);
  EXPECT_TRUE(host->messages.empty()) << "its token is not kept yet";
  EXPECT_TRUE(f.store.Find("ABC234")->seats.empty());

  journal.KeepAll();
  ASSERT_EQ(f.store.Find("ABC234")->seats.size(), 1u);
  EXPECT_EQ(host->Last("welcome")["seat"], 0);
}

TEST(RoomWritesTest, AnEventAndWhatFollowsItWaitUntilItsEntryIsKept) {
  RoomFixture f;
  HeldJournal journal(f);
  f.journal = &journal;
  f.Open("Quick2", {"person", "person"});
  f.Join();
  f.Join();
  f.Start();
  const json before = f.LastEvent();
  const size_t kept = EntriesKept(f);

  journal.holding = true;
  const int seat = f.Next()["seat"];
  f.Act();
  // The same intent again: its answer is said after the event, so it waits behind it.
  f.room->Submit(f.people[static_cast<size_t>(seat)],
                 {seat, f.seqs[static_cast<size_t>(seat)], server::Action::Roll}, f.now);
  EXPECT_EQ(f.room->version(), before["version"].get<uint64_t>() + 1) << "applied at once";
  EXPECT_EQ(EntriesKept(f), kept);
  for (int s : {0, 1}) {
    EXPECT_EQ(f.Of(s).Last("event"), before) << "seat " << s << " heard an entry not kept";
    EXPECT_TRUE(f.Of(s).Take("repeat").empty());
  }

  journal.KeepAll();
  EXPECT_EQ(EntriesKept(f), kept + 1);
  for (int s : {0, 1}) EXPECT_EQ(f.Of(s).Last("event")["version"], f.room->version());
  const auto& heard = f.Of(seat).messages;
  ASSERT_GE(heard.size(), 2u);
  EXPECT_EQ(heard[heard.size() - 2]["type"], "event");
  EXPECT_EQ(heard.back()["type"], "repeat") << "in the order it was said";
}

TEST(RoomWritesTest, AStoreThatKeepsNothingLetsNoEventOut) {
  RoomFixture f;
  HeldJournal journal(f);
  f.journal = &journal;
  f.Open("Quick2", {"person", "person"}, 5);
  f.Join();
  f.Join();
  f.Start();
  const json before = f.LastEvent();

  journal.holding = true;
  f.Act();
  // The turn timer runs on regardless: its timeout is an entry of its own, held as well.
  for (int i = 0; i < 3; ++i) f.Pass(std::chrono::seconds(5));
  EXPECT_GT(journal.held.size(), 1u);
  for (int s : {0, 1}) EXPECT_EQ(f.Of(s).Last("event"), before) << "seat " << s;
}

TEST(RoomWritesTest, OnlyTheEventsAResumeMayBeSentAreKept) {
  RoomFixture f;
  f.Open("Quick2", {"person", "person"});
  f.Join();
  f.Join();
  f.Start();
  f.PlayOut(Room::kCatchUpLimit * 2);
  ASSERT_FALSE(f.Next().is_null()) << "the match should still be on";
  ASSERT_GT(f.room->version(), Room::kCatchUpLimit + 1);
  EXPECT_EQ(f.room->firstVersion(), f.room->version() + 1 - Room::kCatchUpLimit);
  // The ones kept are the last ones heard, in order.
  std::vector<std::string> heard;
  for (const std::string& text : f.Of(0).texts)
    if (json::parse(text)["type"] == "event") heard.push_back(text);
  for (uint64_t v = f.room->firstVersion(); v <= f.room->version(); ++v)
    EXPECT_EQ(f.room->event(v), heard[heard.size() - 1 - (f.room->version() - v)]) << v;
}

}  // namespace
}  // namespace server_test
