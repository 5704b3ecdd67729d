// The SQLite room store: rooms, seats and log entries of every kind come back in order after
// the store is opened again, a code is kept once, a removed room is gone with its seats and
// log, and a log with a gap is named broken instead of replayed.
#include <gtest/gtest.h>

#include "server/SqliteStore.h"
#include "support/LudoProcess.h"

namespace {

using server::Action;
using server::Intent;
using server::LogEntry;

// Writes rooms, seats and log entries to a store in a temporary folder and compares what Rooms()
// gives back. Where lasting storage is the point, the first store lives in an inner scope, so it
// is closed before a second one opens the same folder and has to read everything from disk. Said
// wraps an intent as a log entry; the other kinds are written out in place and carry little more
// than a seat.
LogEntry Said(Intent intent) { return {LogEntry::Kind::Intent, intent}; }

TEST(SqliteStoreTest, KeepsRoomsSeatsAndIntentsInOrder) {
  test_support::TempFolder temp;
  const std::string folder = temp.path() + "/data";
  {
    server::SqliteStore store(folder);
    // The largest 64-bit value, because SQLite's integers are signed: all 64 bits must survive the
    // round trip, not come back cut or clamped.
    EXPECT_TRUE(store.CreateRoom("ABC234", "{\"game\":\"Quick2\"}", ~uint64_t{0}, "c1"));
    // The refused call must also leave the first room as it was, which the settings, seed and
    // commitment checks below confirm.
    EXPECT_FALSE(store.CreateRoom("ABC234", "{}", 1, "c2")) << "a code is kept once";
    EXPECT_TRUE(store.CreateRoom("XYZ789", "{}", 7, "c3"));
    // Claimed in the order 1, 0 on purpose: they are expected back sorted by seat, with seat 0
    // first.
    store.ClaimSeat("ABC234", 1, "hash1");
    store.ClaimSeat("ABC234", 0, "hash0");
    store.AppendEntry("ABC234", 1, {LogEntry::Kind::Start, {0}});
    store.AppendEntry("ABC234", 2, Said({0, 1, Action::Roll}));
    store.AppendEntry("ABC234", 3, Said({0, 2, Action::Move, 3}));
    store.AppendEntry("ABC234", 4, {LogEntry::Kind::Timeout, {1}});
    store.AppendEntry("ABC234", 5, {LogEntry::Kind::Away, {1}});
    store.AppendEntry("ABC234", 6, Said({1, 0, Action::Back}));
    store.AppendEntry("ABC234", 7, Said({1, 1, Action::Leave}));
    store.AppendEntry("ABC234", 8, {LogEntry::Kind::Rematch, {0}});
    // Number 8 is already taken by the rematch. The append must throw and add nothing, so eight
    // entries are read back.
    EXPECT_THROW(store.AppendEntry("ABC234", 8, Said({1, 2, Action::Roll})), server::StoreFailure);
  }
  server::SqliteStore again(folder);
  const std::vector<server::StoredRoom> rooms = again.Rooms();
  ASSERT_EQ(rooms.size(), 2u);
  // The order in which rooms come back is not relied on, so the room is picked by its code.
  const server::StoredRoom& r = rooms[0].code == "ABC234" ? rooms[0] : rooms[1];
  EXPECT_EQ(r.settings, "{\"game\":\"Quick2\"}");
  EXPECT_EQ(r.seed, ~uint64_t{0});
  EXPECT_EQ(r.commitment, "c1");
  ASSERT_EQ(r.seats.size(), 2u);
  EXPECT_EQ(r.seats[0].seat, 0);
  EXPECT_EQ(r.seats[0].tokenHash, "hash0");
  // Fields an entry was written without come back as sequence number 0 and piece -1, as for the
  // timeout of seat 1.
  const struct {
    LogEntry::Kind kind;
    int seat;
    uint64_t seq;
    Action action;
    int piece;
  } expected[] = {
      {LogEntry::Kind::Start, 0, 0, Action::Roll, -1},
      {LogEntry::Kind::Intent, 0, 1, Action::Roll, -1},
      {LogEntry::Kind::Intent, 0, 2, Action::Move, 3},
      {LogEntry::Kind::Timeout, 1, 0, Action::Roll, -1},
      {LogEntry::Kind::Away, 1, 0, Action::Roll, -1},
      {LogEntry::Kind::Intent, 1, 0, Action::Back, -1},
      {LogEntry::Kind::Intent, 1, 1, Action::Leave, -1},
      {LogEntry::Kind::Rematch, 0, 0, Action::Roll, -1},
  };
  // Stops the test on a mismatch, since the loop indexes `expected` by the entries' positions.
  ASSERT_EQ(r.entries.size(), std::size(expected));
  for (size_t k = 0; k < r.entries.size(); ++k) {
    const LogEntry& e = r.entries[k];
    EXPECT_EQ(e.kind, expected[k].kind) << k;
    EXPECT_EQ(e.intent.seat, expected[k].seat) << k;
    EXPECT_EQ(e.intent.seq, expected[k].seq) << k;
    // The action means something for intents alone; the Roll in the other rows is a filler and is
    // not compared.
    if (e.kind == LogEntry::Kind::Intent) {
      EXPECT_EQ(e.intent.action, expected[k].action) << k;
    }
    EXPECT_EQ(e.intent.piece, expected[k].piece) << k;
  }
  EXPECT_EQ(r.fault, "");
}

TEST(SqliteStoreTest, ARemovedRoomIsGoneWithItsSeatsAndLog) {
  test_support::TempFolder temp;
  {
    server::SqliteStore store(temp.path());
    for (const char* code : {"ABC234", "XYZ789"}) {
      store.CreateRoom(code, "{}", 1, "c");
      store.ClaimSeat(code, 0, "hash");
      store.AppendEntry(code, 1, {LogEntry::Kind::Start, {0}});
    }
    store.RemoveRoom("ABC234");
    // Removing an unknown code must neither throw nor touch the rooms that exist.
    store.RemoveRoom("NOROOM");
    // Its code may be used again.
    EXPECT_TRUE(store.CreateRoom("ABC234", "{}", 2, "c2"));
  }
  server::SqliteStore again(temp.path());
  const auto rooms = again.Rooms();
  ASSERT_EQ(rooms.size(), 2u);
  for (const server::StoredRoom& r : rooms) {
    // The reused code must start empty. Seats or entries left behind by the removed room would
    // show up here under the new one, while XYZ789 keeps its one of each.
    const bool fresh = r.code == "ABC234";
    EXPECT_EQ(r.seats.size(), fresh ? 0u : 1u) << r.code;
    EXPECT_EQ(r.entries.size(), fresh ? 0u : 1u) << r.code;
  }
}

TEST(SqliteStoreTest, ALogWithAGapIsBroken) {
  test_support::TempFolder temp;
  server::SqliteStore store(temp.path());
  store.CreateRoom("ABC234", "{}", 1, "c");
  store.AppendEntry("ABC234", 1, Said({0, 1, Action::Roll}));
  // The store accepts number 3 right after 1. The gap is found on reading, and the fault names the
  // entry that came where 2 was due.
  store.AppendEntry("ABC234", 3, Said({0, 2, Action::Roll}));
  const auto rooms = store.Rooms();
  ASSERT_EQ(rooms.size(), 1u);
  EXPECT_EQ(rooms[0].fault, "the log is broken at entry 3");
}

TEST(SqliteStoreTest, AFolderThatCannotHoldTheStoreFails) {
  test_support::TempFolder temp;
  // A plain file stands where a parent folder is needed, so the constructor itself must throw.
  const std::string file = temp.Write("file", "x");
  EXPECT_THROW(server::SqliteStore{file + "/data"}, server::StoreFailure);
}

}  // namespace
