// The file steps shared by everything the game keeps in its data folder: creating the
// folder, reading a whole file without blocking on odd files, an atomic whole-file write
// (fresh temporary file, fsync, rename) and keeping a corrupt file aside. A store installed
// in their place (a browser's storage) keeps the same files as whole values by path.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// What reading a kept file or document found: the whole text, nothing there, something there
// that cannot be read (a folder, a FIFO, no permission), or more than a read accepts.
enum class ReadStatus { kRead, kMissing, kUnusable, kTooLarge };

// Whole values kept by path where there is no file system to keep them in. Each call takes or
// gives a whole value, so that a reader finds the whole old or the whole new one.
class DataStore {
 public:
  virtual ~DataStore() = default;
  // The value at `path`, or none when there is none.
  virtual std::optional<std::string> Get(const std::string& path) = 0;
  // Replaces the value at `path`; false, with `why`, when the store refuses it (full, say).
  virtual bool Put(const std::string& path, std::string_view text, std::string& why) = 0;
  virtual void Remove(const std::string& path) = 0;
};

// An exclusive lock on a folder among the processes that take it, held while the object
// lives, for steps that read a file and write it back. A folder that cannot be opened (not
// made yet, or files kept in a store) is not locked: the steps under it still run.
class FolderLock {
 public:
  explicit FolderLock(const std::string& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int fd_ = -1;
};

class DataFile {
 public:
  // Far above anything the game stores: a larger file is not read to its end.
  static constexpr size_t kMaxFileSize = 1 << 20;
  // How many corrupt copies are kept: NAME.corrupt, the newest, then .corrupt.1 and on.
  static constexpr int kCorruptCopies = 5;

  // Keeps every file of the current engine's steps below in `store` instead of the file
  // system (nullptr: the file system again). The store must outlive its use.
  static void UseStore(DataStore* store);

  // Creates the directory and its parents; true when it exists afterwards.
  static bool MakeDirectories(const std::string& dir);
  // Reads the file at `path` into `text` when it is a regular file of at most kMaxFileSize
  // bytes. Anything else is not read: a FIFO would block and a device might never end.
  // `why` tells what makes a file that is there unusable.
  static ReadStatus Read(const std::string& path, std::string& text, std::string& why);
  // Creates `directory` when needed and replaces the file at `path` in it by `text` so
  // that a reader finds a whole old or a whole new file. False, with `why`, when it cannot.
  static bool WriteAtomically(const std::string& directory, const std::string& path,
                              std::string_view text, std::string& why);
  // The same in a folder that must exist already.
  static bool ReplaceAtomically(const std::string& path, std::string_view text, std::string& why);
  // The folder that holds `path` ("." for a bare name).
  static std::string FolderOf(const std::string& path);
  // The name of the corrupt copy of `path` with `age` newer copies.
  static std::string CorruptCopyName(const std::string& path, int age);
  // Moves the corrupt file at `path` to the newest copy's name after moving each earlier
  // copy one name up; when every name is taken the oldest copy is dropped. Only regular
  // files are moved: a name held by anything else stops it before anything has moved, and
  // a move that fails leaves every file under a name of its own. The rotation holds a lock
  // on the folder; a file that is gone by then was kept by another game starting at once.
  static bool KeepCorruptCopy(const std::string& path, std::string& why);
  // Removes the file at `path` if there is one.
  static void Remove(const std::string& path);
};

}  // namespace platform
