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
  // Writes the store refused, with the later writes of their rooms, until `retryAt`.
  std::vector<Pending> held;
  Clock::time_point retryAt;
  for (;;) {
    const auto ready = [this] { return stopping_ || !queue_.empty(); };
    if (held.empty())
      wake_.wait(lock, ready);
    else
      wake_.wait_until(lock, retryAt, ready);
    const bool retry = !held.empty() && (stopping_ || Clock::now() >= retryAt);
    std::vector<Pending> batch = retry ? std::exchange(held, {}) : std::vector<Pending>{};
    // A room's writes go in their order: none passes one of its room that was refused.
    for (Pending& p : queue_)
      (HoldsRoom(held, p.write.code) ? held : batch).push_back(std::move(p));
    queue_.clear();
    if (batch.empty()) {
      if (stopping_) return;
      continue;
    }
    lock.unlock();
    std::vector<Pending> refused = KeepBatch(batch);
    lock.lock();
    if (refused.empty()) continue;
    // Nothing of what was not kept has been told: at the stop it may go.
    if (stopping_) return;
    if (retry || held.empty()) retryAt = Clock::now() + retry_;
    held.insert(held.end(), std::make_move_iterator(refused.begin()),
                std::make_move_iterator(refused.end()));
  }
}

bool StoreWriter::HoldsRoom(const std::vector<Pending>& writes, const std::string& code) {
  return std::any_of(writes.begin(), writes.end(),
                     [&code](const Pending& p) { return p.write.code == code; });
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
