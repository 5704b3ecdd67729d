// The persistent string key-value store of the player's preferences, kept in one file in
// the per-user data folder. Saving is atomic (a fresh temporary file, fsync, rename) and
// writes this store's changes over what the file holds by then, so that two games (or two
// tabs) keep each other's settings; a corrupt file is kept aside and gives an empty store; a
// file that is there but cannot be used is left alone, and it or an unwritable folder keeps
// the store in memory. No store grows past what a read accepts.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/DataFile.h"

namespace platform {

class Preferences {
 public:
  using LogFn = std::function<void(const std::string&)>;

  // The largest file the store writes, and so the largest it reads back.
  static constexpr size_t kMaxBytes = DataFile::kMaxFileSize;

  // A store that lives in memory only (script runs without --prefs-dir, tests), saying what it
  // refuses through `log`.
  Preferences() = default;
  explicit Preferences(LogFn log) : log_(std::move(log)) {}
  // A store kept in `directory`/prefs.txt; the file is read at once.
  static Preferences Open(const std::string& directory, LogFn log);
  // `$XDG_DATA_HOME/ludo`, else `$HOME/.local/share/ludo`, else empty.
  static std::string DefaultDirectory();

  bool Has(std::string_view key) const;
  // The stored value, or `fallback` when the key is absent.
  std::string Get(std::string_view key, std::string_view fallback = {}) const;
  // The stored value, or nullptr when the key is absent.
  const std::string* Find(std::string_view key) const;
  // False, with one log line and the key left as it was, when the value would take the
  // stored file past kMaxBytes.
  bool Set(std::string_view key, std::string_view value);
  void Delete(std::string_view key);
  // Writes the keys set or deleted since the last save over what the file holds now, and
  // takes the result as the store's values; returns false (after one log line, here or when
  // the store was opened) when it cannot.
  bool Save();
  // Takes what the file holds now, with the changes not saved yet on top: for when another
  // game or tab has saved.
  void Reload();
  const std::map<std::string, std::string, std::less<>>& entries() const { return values_; }
  const std::string& path() const { return path_; }

  // The file format: a header line, then one "key<TAB>value" line per entry, with
  // backslash escapes for tab, newline, carriage return and backslash.
  static std::string Serialize(const std::map<std::string, std::string, std::less<>>& values);
  static std::optional<std::map<std::string, std::string, std::less<>>> Parse(
      std::string_view text);

 private:
  void Log(const std::string& line) const {
    if (log_) log_(line);
  }
  // For a file that is there but cannot be used: says so once; later saves write nothing.
  void KeepFileAsItIs(const std::string& problem);
  // What the file holds now (the values as they are when it cannot be read), with the changes
  // not saved yet on top.
  std::map<std::string, std::string, std::less<>> StoredWithChanges() const;
  std::map<std::string, std::string, std::less<>> values_;
  // The keys set (a value) or deleted (none) since the last save.
  std::map<std::string, std::optional<std::string>, std::less<>> changes_;
  size_t bytes_ = Serialize({}).size();  // the size of values_ written as a file
  std::string directory_;
  std::string path_;
  LogFn log_;
  bool warnedUnwritable_ = false;
  bool opened_ = false;
  bool keepFileAsItIs_ = false;
};

}  // namespace platform
