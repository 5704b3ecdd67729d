// Every room of the server by its code, each with the strand it runs on: rooms are opened
// here with a fresh code and seed, found by code, and rebuilt from the store at start.
#pragma once

#include <boost/asio/any_io_executor.hpp>
#include <boost/asio/strand.hpp>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "server/Room.h"
#include "server/RoomStore.h"
#include "server/ServerLog.h"

namespace server {

// A room and its strand: everything that touches the room runs there, one at a time.
struct HostedRoom {
  explicit HostedRoom(boost::asio::any_io_executor executor)
      : strand(boost::asio::make_strand(executor)) {}
  boost::asio::strand<boost::asio::any_io_executor> strand;
  std::unique_ptr<Room> room;
};

class RoomDirectory {
 public:
  RoomDirectory(RoomStore& store, boost::asio::any_io_executor executor, ServerLog& log)
      : store_(store), executor_(std::move(executor)), log_(log) {}

  // None when no room has that code.
  std::shared_ptr<HostedRoom> Find(const std::string& code) const;
  // A new room with a code no room has; throws StoreFailure or RoomMatch::Fault.
  std::shared_ptr<HostedRoom> Open(const RoomSettings& settings);
  // Rebuilds every room the store keeps by replaying its log; one that cannot be replayed
  // is left out with a log line. Returns how many were rebuilt.
  size_t RebuildAll();
  size_t size() const;

 private:
  RoomStore& store_;
  boost::asio::any_io_executor executor_;
  ServerLog& log_;
  mutable std::mutex mutex_;
  std::unordered_map<std::string, std::shared_ptr<HostedRoom>> rooms_;
};

}  // namespace server
