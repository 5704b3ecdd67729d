// The store's writer: the writes that arrive while a commit is under way share the next one,
// each write is told kept only once the store has it, and a room whose writes the store
// refuses holds back no other room, hears nothing kept, and is kept once the store takes it.
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "server/StoreWriter.h"

namespace {

using server::StoreWrite;

// Keeps its batches in memory; refuses every batch holding a room of `failing`; while
// `gated`, holds the writer inside its commit. Also where the test hears what was kept.
struct TestStore : server::RoomStore {
  bool CreateRoom(const std::string&, const std::string&, uint64_t, const std::string&) override {
    return true;
  }
  std::vector<server::StoredRoom> Rooms() override { return {}; }
  void Keep(const std::vector<StoreWrite>& writes) override {
    std::unique_lock lock(mutex);
    ++commits;
    changed.notify_all();
    changed.wait(lock, [this] { return !gated; });
    for (const StoreWrite& w : writes)
      if (failing.count(w.code)) throw server::StoreFailure("room " + w.code + " is refused");
    batches.push_back(writes);
  }
  // The `kept` of a write: notes its room and number.
  server::StoreWriter::Kept Noting(const std::string& code, uint64_t number) {
    return [this, code, number] {
      std::lock_guard lock(mutex);
      kept.push_back(code + std::to_string(number));
      changed.notify_all();
    };
  }
  void Write(server::StoreWriter& writer, const std::string& code, uint64_t number) {
    writer.Write(StoreWrite::Entry(code, number, {}), Noting(code, number));
  }
  template <class Done>
  void WaitUntil(Done done) {
    std::unique_lock lock(mutex);
    changed.wait(lock, done);
  }
  void Gate(bool on) {
    std::lock_guard lock(mutex);
    gated = on;
    changed.notify_all();
  }
  // Batch `i` by its writes' names; the caller holds `mutex`.
  std::vector<std::string> Batch(size_t i) const {
    std::vector<std::string> out;
    for (const StoreWrite& w : batches.at(i)) out.push_back(w.code + std::to_string(w.number));
    return out;
  }

  std::mutex mutex;
  std::condition_variable changed;
  bool gated = false;
  std::set<std::string> failing;
  int commits = 0;
  std::vector<std::vector<StoreWrite>> batches;
  std::vector<std::string> kept;
};

using Names = std::vector<std::string>;

TEST(StoreWriterTest, WritesThatArriveDuringACommitShareTheNextAndAreToldInOrder) {
  TestStore store;
  server::ServerLog log;
  server::StoreWriter writer(store, log);
  store.Gate(true);
  store.Write(writer, "A", 1);
  store.WaitUntil([&] { return store.commits == 1; });
  for (const auto& [code, number] : {std::pair{"A", 2}, {"B", 1}, {"A", 3}})
    store.Write(writer, code, number);
  {
    std::lock_guard lock(store.mutex);
    EXPECT_TRUE(store.kept.empty()) << "nothing is told kept while its commit is under way";
  }
  store.Gate(false);
  store.WaitUntil([&] { return store.kept.size() == 4; });

  std::lock_guard lock(store.mutex);
  EXPECT_EQ(store.commits, 2);
  EXPECT_EQ(store.Batch(0), Names({"A1"}));
  EXPECT_EQ(store.Batch(1), Names({"A2", "B1", "A3"}));
  EXPECT_EQ(store.kept, Names({"A1", "A2", "B1", "A3"}));
}

TEST(StoreWriterTest, ARoomWhoseWritesAreRefusedHoldsBackNoOtherAndIsKeptOnceTheStoreTakesThem) {
  TestStore store;
  server::ServerLog log;
  {
    // Tried again only at the stop, long before an hour is up.
    server::StoreWriter writer(store, log, std::chrono::hours(1));
    store.failing.insert("BAD");
    store.Gate(true);
    store.Write(writer, "GOOD", 1);
    store.WaitUntil([&] { return store.commits == 1; });
    store.Write(writer, "BAD", 1);
    store.Write(writer, "GOOD", 2);
    store.Write(writer, "BAD", 2);
    store.Gate(false);
    // The batch of three fails, then each room alone: BAD's two, then GOOD's one.
    store.WaitUntil([&] { return store.kept.size() == 2 && store.commits == 4; });
    // Meanwhile the other rooms' writes go on; BAD's next waits behind its first two.
    store.Write(writer, "BAD", 3);
    store.Write(writer, "GOOD", 3);
    store.WaitUntil([&] { return store.kept.size() == 3; });
    std::lock_guard lock(store.mutex);
    EXPECT_EQ(store.kept, Names({"GOOD1", "GOOD2", "GOOD3"}));
    for (const auto& batch : store.batches)
      for (const StoreWrite& w : batch) EXPECT_NE(w.code, "BAD");
    store.failing.clear();
  }
  EXPECT_EQ(store.kept, Names({"GOOD1", "GOOD2", "GOOD3", "BAD1", "BAD2", "BAD3"}))
      << "kept at the stop, in order";
}

}  // namespace
