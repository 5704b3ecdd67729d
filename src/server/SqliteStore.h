// The room store in one SQLite database file in the server's data folder, written
// synchronously (write-ahead log, every commit flushed to disk) with parameterised
// statements only, the frequent ones prepared once. Calls from several threads take turns.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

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
  void Keep(const std::vector<StoreWrite>& writes) override;
  std::vector<StoredRoom> Rooms() override;

  const std::string& path() const { return path_; }

 private:
  class Statement;
  void Execute(const char* sql, const char* what = "cannot set up");
  // One write, inside the transaction Keep holds open.
  void Write(const StoreWrite& write);
  [[noreturn]] void Fail(const std::string& what) const;

  std::string path_;
  sqlite3* db_ = nullptr;
  std::mutex mutex_;
  // The statements of Write, prepared once: a seat, an entry, and the three of a removal.
  std::unique_ptr<Statement> seat_, entry_;
  std::vector<std::unique_ptr<Statement>> remove_;
};

}  // namespace server
