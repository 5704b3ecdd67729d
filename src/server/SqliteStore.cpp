// The SQLite room store: three tables (rooms, seats, and the log's entries in "intents"),
// one statement per change, and a batch of changes in one transaction.
#include "server/SqliteStore.h"

#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <map>

namespace server {

namespace {

constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS rooms (
  code TEXT PRIMARY KEY,
  settings TEXT NOT NULL,
  seed INTEGER NOT NULL,
  commitment TEXT NOT NULL,
  created_ms INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS seats (
  code TEXT NOT NULL REFERENCES rooms(code),
  seat INTEGER NOT NULL,
  token_hash TEXT NOT NULL,
  PRIMARY KEY (code, seat)
);
CREATE TABLE IF NOT EXISTS intents (
  code TEXT NOT NULL REFERENCES rooms(code),
  number INTEGER NOT NULL,
  seat INTEGER NOT NULL,
  seq INTEGER NOT NULL,
  action TEXT NOT NULL,
  piece INTEGER NOT NULL,
  at_ms INTEGER NOT NULL,
  PRIMARY KEY (code, number)
);
)";

// Wall-clock time rather than a steady clock, because the values are stored and must still order
// the rooms after a restart.
int64_t NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

}  // namespace

// One prepared statement, its parameters bound by position from 1.
class SqliteStore::Statement {
 public:
  // When preparing fails the constructor throws and the destructor never runs; nothing leaks, as
  // SQLite leaves stmt_ null in that case.
  Statement(const SqliteStore& store, const char* sql) : store_(store) {
    if (sqlite3_prepare_v2(store.db_, sql, -1, &stmt_, nullptr) != SQLITE_OK)
      store.Fail("cannot prepare a statement");
  }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  Statement& Bind(int at, const std::string& text) {
    // SQLITE_TRANSIENT makes SQLite copy the text at once. Write binds a temporary string that is
    // gone before Run, so a borrowed pointer would dangle.
    Check(
        sqlite3_bind_text(stmt_, at, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
    return *this;
  }
  Statement& Bind(int at, int64_t value) {
    Check(sqlite3_bind_int64(stmt_, at, value));
    return *this;
  }
  // Ready to be bound and run again.
  Statement& Reset() {
    // The result is ignored because it only repeats the error of the previous run, which was
    // already reported. Without a reset, binding a statement that has run would be refused.
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
    return *this;
  }
  // Runs a statement that returns no rows; the result code (SQLITE_DONE or a constraint).
  int Run() { return sqlite3_step(stmt_); }
  // The next row; false after the last.
  bool Next() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    // A read that breaks off must not pass for the end of the rows, or Rooms would return a
    // shortened log as if it were whole.
    if (rc != SQLITE_DONE) store_.Fail("cannot read");
    return false;
  }
  std::string Text(int column) const {
    // The pointer is SQLite's own and lasts only until the next step, hence the copy. An SQL NULL
    // reads as an empty string.
    const auto* text = sqlite3_column_text(stmt_, column);
    return text ? reinterpret_cast<const char*>(text) : "";
  }
  int64_t Int(int column) const { return sqlite3_column_int64(stmt_, column); }

 private:
  void Check(int rc) const {
    if (rc != SQLITE_OK) store_.Fail("cannot bind a value");
  }
  const SqliteStore& store_;
  sqlite3_stmt* stmt_ = nullptr;
};

SqliteStore::SqliteStore(const std::string& folder) {
  std::error_code error;
  // The error is dropped here: if the folder is missing, the open below fails and its message
  // names the path.
  std::filesystem::create_directories(folder, error);
  path_ = (std::filesystem::path(folder) / "rooms.sqlite3").string();
  // An object whose constructor throws gets no destructor call, so the catch block does the same
  // clean-up before passing the failure on.
  try {
    if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK)
      Fail("cannot open");
    // Waits up to 5 seconds for a lock held by another connection before giving up with a busy
    // error.
    sqlite3_busy_timeout(db_, 5000);
    // Every commit reaches the disk before the call returns: a killed server loses nothing
    // that a client was told.
    Execute("PRAGMA journal_mode=WAL");
    Execute("PRAGMA synchronous=FULL");
    // SQLite keeps this setting per connection, so it is set at each open. It makes a seat or
    // entry of an unknown room fail.
    Execute("PRAGMA foreign_keys=ON");
    Execute(kSchema);
    seat_ = std::make_unique<Statement>(
        *this, "INSERT INTO seats (code, seat, token_hash) VALUES (?, ?, ?)");
    entry_ = std::make_unique<Statement>(
        *this,
        "INSERT INTO intents (code, number, seat, seq, action, piece, at_ms) "
        "VALUES (?, ?, ?, ?, ?, ?, ?)");
    // The order matters: seats and intents refer to rooms, so with foreign keys on, deleting the
    // room's row first would be refused.
    for (const char* sql : {"DELETE FROM intents WHERE code = ?",
                            "DELETE FROM seats WHERE code = ?", "DELETE FROM rooms WHERE code = ?"})
      remove_.push_back(std::make_unique<Statement>(*this, sql));
  } catch (const StoreFailure&) {
    // A connection that failed to open still holds memory until it is closed.
    seat_.reset();
    entry_.reset();
    remove_.clear();
    sqlite3_close(db_);
    throw;
  }
}

SqliteStore::~SqliteStore() {
  // Statements go before the connection: sqlite3_close refuses to close while any is unfinalized,
  // and the members would otherwise outlive this body.
  seat_.reset();
  entry_.reset();
  remove_.clear();
  sqlite3_close(db_);
}

// The SQLite message belongs to the connection's latest call, so this must run before any other
// call on db_, a rollback included.
void SqliteStore::Fail(const std::string& what) const {
  throw StoreFailure("room store " + path_ + ": " + what + ": " +
                     (db_ ? sqlite3_errmsg(db_) : "no database"));
}

void SqliteStore::Execute(const char* sql, const char* what) {
  if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail(what);
}

bool SqliteStore::CreateRoom(const std::string& code, const std::string& settings, uint64_t seed,
                             const std::string& commitment) {
  std::lock_guard lock(mutex_);
  Statement s(*this,
              "INSERT INTO rooms (code, settings, seed, commitment, created_ms) "
              "VALUES (?, ?, ?, ?, ?)");
  // SQLite integers are signed, so the seed is stored by its bits: 18446744073709551615 is kept as
  // -1 and Rooms casts it back.
  s.Bind(1, code).Bind(2, settings).Bind(3, static_cast<int64_t>(seed)).Bind(4, commitment);
  s.Bind(5, NowMs());
  const int rc = s.Run();
  // The code is the primary key, so a code already taken ends here and the existing room stays
  // untouched.
  if (rc == SQLITE_CONSTRAINT) return false;
  if (rc != SQLITE_DONE) Fail("cannot keep room " + code);
  return true;
}

void SqliteStore::Keep(const std::vector<StoreWrite>& writes) {
  std::lock_guard lock(mutex_);
  Execute("BEGIN", "cannot begin a write");
  try {
    for (const StoreWrite& write : writes) Write(write);
    Execute("COMMIT", "cannot commit");
  } catch (const StoreFailure&) {
    // Called directly and not through Execute, so that a failing rollback cannot replace the first
    // error. Left open, the transaction would make the next BEGIN fail.
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

// The caller holds mutex_ and an open transaction. A failure here throws, and Keep then undoes the
// whole batch, including writes that had succeeded.
void SqliteStore::Write(const StoreWrite& w) {
  switch (w.kind) {
    case StoreWrite::Kind::Seat: {
      Statement& s = seat_->Reset();
      s.Bind(1, w.code).Bind(2, static_cast<int64_t>(w.number)).Bind(3, w.tokenHash);
      if (s.Run() != SQLITE_DONE) Fail("cannot keep a seat of room " + w.code);
      return;
    }
    case StoreWrite::Kind::Entry: {
      Statement& s = entry_->Reset();
      const Intent& i = w.entry.intent;
      s.Bind(1, w.code).Bind(2, static_cast<int64_t>(w.number)).Bind(3, int64_t{i.seat});
      s.Bind(4, static_cast<int64_t>(i.seq)).Bind(5, std::string(EntryName(w.entry)));
      s.Bind(6, int64_t{i.piece}).Bind(7, NowMs());
      if (s.Run() != SQLITE_DONE)
        Fail("cannot keep entry " + std::to_string(w.number) + " of " + w.code);
      return;
    }
    case StoreWrite::Kind::Remove:
      for (const auto& statement : remove_) {
        Statement& s = statement->Reset();
        s.Bind(1, w.code);
        if (s.Run() != SQLITE_DONE) Fail("cannot remove room " + w.code);
      }
      return;
  }
}

std::vector<StoredRoom> SqliteStore::Rooms() {
  std::lock_guard lock(mutex_);
  std::vector<StoredRoom> rooms;
  std::map<std::string, size_t> at;
  Statement r(*this,
              "SELECT code, settings, seed, commitment FROM rooms ORDER BY created_ms, code");
  while (r.Next()) {
    // The index is noted before the push, so the first room maps to 0. Seats and entries find
    // their room through this map.
    at[r.Text(0)] = rooms.size();
    rooms.push_back({r.Text(0), r.Text(1), static_cast<uint64_t>(r.Int(2)), r.Text(3), {}, {}, {}});
  }
  Statement s(*this, "SELECT code, seat, token_hash FROM seats ORDER BY code, seat");
  while (s.Next()) rooms[at.at(s.Text(0))].seats.push_back({static_cast<int>(s.Int(1)), s.Text(2)});
  Statement i(*this,
              "SELECT code, number, seat, seq, action, piece FROM intents ORDER BY code, number");
  while (i.Next()) {
    StoredRoom& room = rooms[at.at(i.Text(0))];
    if (!room.fault.empty()) continue;
    LogEntry entry{LogEntry::Kind::Intent,
                   {static_cast<int>(i.Int(2)), static_cast<uint64_t>(i.Int(3)), Action::Roll,
                    static_cast<int>(i.Int(5))}};
    // Entries must run 1, 2, 3 without a gap. With 1, 2 and 4 stored, the third read expects 3, so
    // the fault names entry 4; entries 1 and 2 stay and the rest are skipped.
    if (static_cast<uint64_t>(i.Int(1)) != room.entries.size() + 1 ||
        !EntryFromName(i.Text(4), entry))
      room.fault = "the log is broken at entry " + i.Text(1);
    else
      room.entries.push_back(entry);
  }
  return rooms;
}

}  // namespace server
