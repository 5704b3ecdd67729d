// The SQLite room store: rooms, seats and intents come back in order after the store is
// opened again, a code is kept once, and a log with a gap is named broken instead of replayed.
#include <gtest/gtest.h>

#include "server/SqliteStore.h"
#include "support/LudoProcess.h"

namespace {

using server::Action;
using server::Intent;

TEST(SqliteStoreTest, KeepsRoomsSeatsAndIntentsInOrder) {
  test_support::TempFolder temp;
  const std::string folder = temp.path() + "/data";
  {
    server::SqliteStore store(folder);
    EXPECT_TRUE(store.CreateRoom("ABC234", "{\"game\":\"Quick2\"}", ~uint64_t{0}, "c1"));
    EXPECT_FALSE(store.CreateRoom("ABC234", "{}", 1, "c2")) << "a code is kept once";
    EXPECT_TRUE(store.CreateRoom("XYZ789", "{}", 7, "c3"));
    store.ClaimSeat("ABC234", 1, "hash1");
    store.ClaimSeat("ABC234", 0, "hash0");
    store.AppendIntent("ABC234", 1, {0, 1, Action::Roll});
    store.AppendIntent("ABC234", 2, {0, 2, Action::Move, 3});
    store.AppendIntent("ABC234", 3, {1, 1, Action::Leave});
    EXPECT_THROW(store.AppendIntent("ABC234", 3, {1, 2, Action::Roll}), server::StoreFailure);
  }
  server::SqliteStore again(folder);
  const std::vector<server::StoredRoom> rooms = again.Rooms();
  ASSERT_EQ(rooms.size(), 2u);
  const server::StoredRoom& r = rooms[0].code == "ABC234" ? rooms[0] : rooms[1];
  EXPECT_EQ(r.settings, "{\"game\":\"Quick2\"}");
  EXPECT_EQ(r.seed, ~uint64_t{0});
  EXPECT_EQ(r.commitment, "c1");
  ASSERT_EQ(r.seats.size(), 2u);
  EXPECT_EQ(r.seats[0].seat, 0);
  EXPECT_EQ(r.seats[0].tokenHash, "hash0");
  ASSERT_EQ(r.intents.size(), 3u);
  EXPECT_EQ(r.intents[1].seq, 2u);
  EXPECT_EQ(r.intents[1].action, Action::Move);
  EXPECT_EQ(r.intents[1].piece, 3);
  EXPECT_EQ(r.intents[2].action, Action::Leave);
  EXPECT_EQ(r.fault, "");
}

TEST(SqliteStoreTest, ALogWithAGapIsBroken) {
  test_support::TempFolder temp;
  server::SqliteStore store(temp.path());
  store.CreateRoom("ABC234", "{}", 1, "c");
  store.AppendIntent("ABC234", 1, {0, 1, Action::Roll});
  store.AppendIntent("ABC234", 3, {0, 2, Action::Roll});
  const auto rooms = store.Rooms();
  ASSERT_EQ(rooms.size(), 1u);
  EXPECT_EQ(rooms[0].fault, "the log is broken at intent 3");
}

TEST(SqliteStoreTest, AFolderThatCannotHoldTheStoreFails) {
  test_support::TempFolder temp;
  const std::string file = temp.Write("file", "x");
  EXPECT_THROW(server::SqliteStore{file + "/data"}, server::StoreFailure);
}

}  // namespace
