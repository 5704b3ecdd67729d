// The data folder's file steps: folder creation, bounded reads, atomic writes and the
// rotation of corrupt copies, on the file system or in an installed store.
#include "platform/DataFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/Engine.h"
#include "platform/WriteAll.h"

namespace platform {

namespace {

// The store installed for the current engine's files, if any.
struct InstalledStore {
  DataStore* store = nullptr;
};

DataStore* CurrentStore() {
  return Engine::HasCurrent() ? ClassWide<InstalledStore>().store : nullptr;
}

}  // namespace

void DataFile::UseStore(DataStore* s) { ClassWide<InstalledStore>().store = s; }

FolderLock::FolderLock(const std::string& folder) {
  DataStore* const store = CurrentStore();
  if (store) return;
  fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd_ >= 0)
    while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
    }
}

FolderLock::~FolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

std::string DataFile::FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

bool DataFile::MakeDirectories(const std::string& dir) {
  DataStore* const store = CurrentStore();
  if (dir.empty()) return false;
  // A store has no folders: every path is a name of its own.
  if (store) return true;
  std::string partial;
  for (size_t i = 0; i <= dir.size(); ++i) {
    if (i == dir.size() || (dir[i] == '/' && i > 0)) {
      partial = dir.substr(0, i);
      if (::mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
  }
  struct stat st {};
  return ::stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

ReadStatus DataFile::Read(const std::string& path, std::string& text, std::string& why) {
  DataStore* const store = CurrentStore();
  if (store) {
    std::optional<std::string> value = store->Get(path);
    if (!value) return ReadStatus::kMissing;
    text = std::move(*value);
    return text.size() > kMaxFileSize ? ReadStatus::kTooLarge : ReadStatus::kRead;
  }
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return ReadStatus::kMissing;
    why = std::strerror(errno);
    return ReadStatus::kUnusable;
  }
  ReadStatus result = ReadStatus::kRead;
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    why = std::strerror(errno);
    result = ReadStatus::kUnusable;
  } else if (!S_ISREG(st.st_mode)) {
    why = "not a regular file";
    result = ReadStatus::kUnusable;
  }
  char chunk[65536];
  while (result == ReadStatus::kRead) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n == 0) break;
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      why = std::strerror(errno);
      result = ReadStatus::kUnusable;
    } else {
      text.append(chunk, static_cast<size_t>(n));
      if (text.size() > kMaxFileSize) result = ReadStatus::kTooLarge;
    }
  }
  ::close(fd);
  return result;
}

std::string DataFile::CorruptCopyName(const std::string& path, int age) {
  std::string name = path + ".corrupt";
  if (age > 0) name += '.' + std::to_string(age);
  return name;
}

bool DataFile::KeepCorruptCopy(const std::string& path, std::string& why) {
  DataStore* const store = CurrentStore();
  if (store) {
    // The same rotation, each move a copy of the whole value and a removal.
    int taken = 0;
    while (taken < kCorruptCopies && store->Get(CorruptCopyName(path, taken))) ++taken;
    for (int age = std::min(taken, kCorruptCopies - 1); age >= 0; --age) {
      const std::string from = age == 0 ? path : CorruptCopyName(path, age - 1);
      std::optional<std::string> value = store->Get(from);
      if (!value) continue;
      if (!store->Put(CorruptCopyName(path, age), *value, why)) return false;
      store->Remove(from);
    }
    return true;
  }
  // Two games starting together on one folder may both find the file corrupt: each rotates
  // under a lock on the folder, so that neither moves a copy over one the other has just
  // moved, and the later one finds the file already kept.
  const FolderLock lock(FolderOf(path));
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0 && errno == ENOENT) return true;
  int taken = 0;  // the copies there now: the names up to the first free one
  while (taken < kCorruptCopies && ::stat(CorruptCopyName(path, taken).c_str(), &st) == 0) {
    if (!S_ISREG(st.st_mode)) {
      why = CorruptCopyName(path, taken) + " is not a regular file";
      return false;
    }
    ++taken;
  }
  for (int age = std::min(taken, kCorruptCopies - 1); age >= 0; --age) {
    const std::string from = age == 0 ? path : CorruptCopyName(path, age - 1);
    if (::rename(from.c_str(), CorruptCopyName(path, age).c_str()) != 0) {
      why = std::strerror(errno);
      return false;
    }
  }
  return true;
}

bool DataFile::WriteAtomically(const std::string& directory, const std::string& path,
                               std::string_view text, std::string& why) {
  DataStore* const store = CurrentStore();
  if (!store && !MakeDirectories(directory)) {
    why = std::strerror(errno);
    return false;
  }
  return ReplaceAtomically(path, text, why);
}

bool DataFile::ReplaceAtomically(const std::string& path, std::string_view text, std::string& why) {
  DataStore* const store = CurrentStore();
  if (store) return store->Put(path, text, why);
  // A new file of a name no other save uses, created without following any link there;
  // the rename is the only step that publishes it, so a reader finds a whole old or a whole
  // new file, and of two processes saving at once the last whole save wins.
  std::string tmp = path + ".tmp-XXXXXX";
  const int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
  if (fd < 0) {
    why = std::strerror(errno);
    return false;
  }
  why.clear();
  if (!WriteAll(fd, text) || ::fsync(fd) != 0) why = std::strerror(errno);
  if (::close(fd) != 0 && why.empty()) why = std::strerror(errno);
  if (why.empty() && ::rename(tmp.c_str(), path.c_str()) != 0) why = std::strerror(errno);
  if (!why.empty()) {
    ::unlink(tmp.c_str());
    return false;
  }
  return true;
}

void DataFile::Remove(const std::string& path) {
  DataStore* const store = CurrentStore();
  if (store)
    store->Remove(path);
  else
    ::unlink(path.c_str());
}

}  // namespace platform
