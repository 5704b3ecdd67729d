// The writer's loop: take all that is queued, keep it in one step, tell each write's room.
#include "server/StoreWriter.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>

namespace server {

StoreWriter::StoreWriter(RoomStore& store, ServerLog& log, std::chrono::milliseconds retry)
    : store_(store), log_(log), retry_(retry), thread_([this] { Run(); }) {}

StoreWriter::~StoreWriter() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void StoreWriter::Write(StoreWrite write, Kept kept) {
  {
    std::lock_guard lock(mutex_);
    queue_.push_back({std::move(write), std::move(kept)});
  }
  wake_.notify_one();
}

void StoreWriter::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (queue_.empty()) return;
    std::vector<Pending> batch = std::exchange(queue_, {});
    lock.unlock();
    std::vector<Pending> failed = KeepBatch(batch);
    lock.lock();
    if (failed.empty()) continue;
    // Nothing of what was not kept has been told: at the stop it may go.
    if (stopping_) return;
    queue_.insert(queue_.begin(), std::make_move_iterator(failed.begin()),
                  std::make_move_iterator(failed.end()));
    wake_.wait_for(lock, retry_, [this] { return stopping_; });
  }
}

bool StoreWriter::TryKeep(const std::vector<Pending>& batch) {
  std::vector<StoreWrite> writes;
  writes.reserve(batch.size());
  for (const Pending& p : batch) writes.push_back(p.write);
  try {
    store_.Keep(writes);
    return true;
  } catch (const StoreFailure& failure) {
    log_.Line(failure.what());
    return false;
  }
}

std::vector<StoreWriter::Pending> StoreWriter::KeepBatch(std::vector<Pending>& batch) {
  std::vector<Pending> failed;
  if (TryKeep(batch)) {
    for (Pending& p : batch) p.kept();
    return failed;
  }
  if (batch.size() == 1) return std::move(batch);
  // Room by room, each room's writes in their order.
  while (!batch.empty()) {
    const std::string code = batch.front().write.code;
    const auto others = std::stable_partition(
        batch.begin(), batch.end(), [&code](const Pending& p) { return p.write.code == code; });
    std::vector<Pending> room(std::make_move_iterator(batch.begin()),
                              std::make_move_iterator(others));
    batch.erase(batch.begin(), others);
    if (TryKeep(room)) {
      for (Pending& p : room) p.kept();
    } else {
      failed.insert(failed.end(), std::make_move_iterator(room.begin()),
                    std::make_move_iterator(room.end()));
    }
  }
  return failed;
}

}  // namespace server
