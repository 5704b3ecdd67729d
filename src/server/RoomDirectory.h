// Every room of the server by its code, each with the strand it runs on and the timer that
// wakes it when its clock has something due: rooms are opened here with a fresh code and
// master seed, found by code, rebuilt from the store at start, and let go once closed.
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

namespace server {

// A room, its strand and its timer: everything that touches the room runs on the strand,
// one at a time.
struct HostedRoom {
  explicit HostedRoom(boost::asio::any_io_executor executor)
      : strand(boost::asio::make_strand(executor)), timer(std::in_place, strand) {}
  boost::asio::strand<boost::asio::any_io_executor> strand;
  // Let go with the room, so that none outlives the server's io_context.
  std::optional<boost::asio::steady_timer> timer;
  std::unique_ptr<Room> room;
};

class RoomDirectory : public RoomObserver {
 public:
  static constexpr std::chrono::seconds kRetryAfterFailure{1};

  // Every room gets `options` (its idle time and its wait for an absent seat), with this
  // directory as its observer.
  RoomDirectory(RoomStore& store, boost::asio::any_io_executor executor, ServerLog& log,
                ServerMetrics& metrics, RoomOptions options = {})
      : store_(store),
        executor_(std::move(executor)),
        log_(log),
        metrics_(metrics),
        options_(options) {
    options_.observer = this;
  }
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

 private:
  void Wake(const std::shared_ptr<HostedRoom>& hosted);
  void Remove(HostedRoom& hosted);

  RoomStore& store_;
  boost::asio::any_io_executor executor_;
  ServerLog& log_;
  ServerMetrics& metrics_;
  RoomOptions options_;
  mutable std::mutex mutex_;
  std::unordered_map<std::string, std::shared_ptr<HostedRoom>> rooms_;
};

}  // namespace server
