// Writes the rooms' changes to their store from a thread of its own: the writes that arrive
// while one commit is under way all go into the next, so that the rooms share each durable
// step instead of waiting for one each. Each write's `kept` is called once it is durable.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "server/RoomStore.h"
#include "server/ServerLog.h"

namespace server {

class StoreWriter {
 public:
  using Kept = std::function<void()>;
  static constexpr std::chrono::milliseconds kRetryAfterFailure{1000};

  // Writes that the store refuses are tried again after `retry`, with the later writes of
  // their rooms; those of other rooms go on being kept meanwhile.
  StoreWriter(RoomStore& store, ServerLog& log,
              std::chrono::milliseconds retry = kRetryAfterFailure);
  // Keeps what is queued (one try), then stops.
  ~StoreWriter();
  StoreWriter(const StoreWriter&) = delete;
  StoreWriter& operator=(const StoreWriter&) = delete;

  // Queues `write` after every write queued before it; `kept` runs on the writer's thread
  // once the write is durable, after the `kept` of every earlier write of the same room.
  void Write(StoreWrite write, Kept kept);

 private:
  struct Pending {
    StoreWrite write;
    Kept kept;
  };
  void Run();
  using Clock = std::chrono::steady_clock;
  static bool HoldsRoom(const std::vector<Pending>& writes, const std::string& code);
  // Keeps `batch` in one step, or else room by room; returns the writes not kept, in order.
  std::vector<Pending> KeepBatch(std::vector<Pending>& batch);
  // One step for `batch`; false (with a log line) when the store refused it.
  bool TryKeep(const std::vector<Pending>& batch);

  RoomStore& store_;
  ServerLog& log_;
  const std::chrono::milliseconds retry_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::vector<Pending> queue_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace server
