// The room store in one SQLite database file in the server's data folder, written
// synchronously (write-ahead log, every commit flushed to disk) with parameterised
// statements only. Calls from several strands take turns.
#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "server/RoomStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace server {

class SqliteStore : public RoomStore {
 public:
  // Opens (or makes) `folder`/rooms.sqlite3, making the folder if needed; throws
  // StoreFailure when it cannot.
  explicit SqliteStore(const std::string& folder);
  ~SqliteStore() override;
  SqliteStore(const SqliteStore&) = delete;
  SqliteStore& operator=(const SqliteStore&) = delete;

  bool CreateRoom(const std::string& code, const std::string& settings, uint64_t seed,
                  const std::string& commitment) override;
  void ClaimSeat(const std::string& code, int seat, const std::string& tokenHash) override;
  void AppendEntry(const std::string& code, uint64_t number, const LogEntry& entry) override;
  void RemoveRoom(const std::string& code) override;
  std::vector<StoredRoom> Rooms() override;

  const std::string& path() const { return path_; }

 private:
  class Statement;
  void Execute(const char* sql, const char* what = "cannot set up");
  [[noreturn]] void Fail(const std::string& what) const;

  std::string path_;
  sqlite3* db_ = nullptr;
  std::mutex mutex_;
};

}  // namespace server
