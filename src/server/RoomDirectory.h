// Every room of the server by its code, each with the strand it runs on and the timer that
// wakes it when its clock has something due: rooms are opened here with a fresh code and
// master seed, found by code, rebuilt from the store at start, and let go once closed. Their
// writes go through the store's writer, which tells each room on its strand what it kept.
#pragma once

#include <boost/asio/any_io_executor.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

#include "server/Room.h"
#include "server/RoomStore.h"
#include "server/ServerLog.h"
#include "server/ServerMetrics.h"
#include "server/StoreWriter.h"

namespace server {

// A room, its strand and its timer: everything that touches the room runs on the strand,
// one at a time. It is the room's journal: a write kept by the writer is told to the room
// on its strand, and the room is held until then.
struct HostedRoom : RoomJournal, std::enable_shared_from_this<HostedRoom> {
  HostedRoom(boost::asio::any_io_executor executor, StoreWriter& writer)
      : strand(boost::asio::make_strand(executor)), timer(std::in_place, strand), writer(writer) {}
  void Write(StoreWrite write) override;

  boost::asio::strand<boost::asio::any_io_executor> strand;
  // Let go with the room, so that none outlives the server's io_context.
  std::optional<boost::asio::steady_timer> timer;
  std::unique_ptr<Room> room;
  StoreWriter& writer;
};

class RoomDirectory : public RoomObserver {
 public:
  // Every room gets `options` (its idle time and its wait for an absent seat), with this
  // directory as its observer and its hosting as its journal.
  RoomDirectory(RoomStore& store, StoreWriter& writer, boost::asio::any_io_executor executor,
                ServerLog& log, ServerMetrics& metrics, RoomOptions options = {})
      : store_(store),
        writer_(writer),
        executor_(std::move(executor)),
        log_(log),
        metrics_(metrics),
        options_(options) {}
  ~RoomDirectory() override;

  // None when no room has that code.
  std::shared_ptr<HostedRoom> Find(const std::string& code) const;
  // A new room with a code no room has; throws StoreFailure.
  std::shared_ptr<HostedRoom> Open(const RoomSettings& settings);
  // Rebuilds every room the store keeps by replaying its log; one that cannot be replayed
  // is left out with a log line. Returns how many were rebuilt. Their timers start.
  size_t RebuildAll();
  size_t size() const;
  // Sets the room's timer to its next wake (or `at`); on its strand, after anything that
  // touched the room. A closed room is let go.
  void Schedule(const std::shared_ptr<HostedRoom>& hosted,
                std::optional<Room::Time> at = std::nullopt);

  void Note(const std::string& line) override { log_.Line(line); }
  void Evented() override { ++metrics_.events; }
  void Answered(std::chrono::steady_clock::duration waited) override {
    metrics_.latency.Add(std::chrono::duration<double>(waited).count());
  }

 private:
  void Wake(const std::shared_ptr<HostedRoom>& hosted);
  void Remove(HostedRoom& hosted);
  RoomOptions Options(HostedRoom& hosted) {
    RoomOptions options = options_;
    options.observer = this;
    options.journal = &hosted;
    return options;
  }

  RoomStore& store_;
  StoreWriter& writer_;
  boost::asio::any_io_executor executor_;
  ServerLog& log_;
  ServerMetrics& metrics_;
  RoomOptions options_;
  mutable std::mutex mutex_;
  std::unordered_map<std::string, std::shared_ptr<HostedRoom>> rooms_;
};

}  // namespace server
