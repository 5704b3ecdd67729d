// Reading, parsing and atomically saving the preference file.
#include "platform/Preferences.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/WriteAll.h"

namespace platform {

namespace {

constexpr std::string_view kHeader = "ludo-preferences 1";
// Far above any real store: a larger file is not read to its end.
constexpr size_t kMaxFileSize = 1 << 20;
// How many corrupt files are kept: prefs.txt.corrupt, the newest, then .corrupt.1 and on.
constexpr int kCorruptCopies = 5;

std::string Escape(std::string_view s) {
  std::string out;
  for (char c : s) {
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::optional<std::string> Unescape(std::string_view s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '\\') {
      out += s[i];
      continue;
    }
    if (++i == s.size()) return std::nullopt;
    switch (s[i]) {
      case '\\':
        out += '\\';
        break;
      case 't':
        out += '\t';
        break;
      case 'n':
        out += '\n';
        break;
      case 'r':
        out += '\r';
        break;
      default:
        return std::nullopt;
    }
  }
  return out;
}

// Creates the directory and its parents; true when it exists afterwards.
bool MakeDirectories(const std::string& dir) {
  if (dir.empty()) return false;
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

enum class ReadResult { kRead, kMissing, kUnusable, kTooLarge };

// Reads the file at `path` into `text` when it is a regular file of at most kMaxFileSize
// bytes. Anything else is not read: a FIFO would block and a device might never end. `why`
// tells what makes a file that is there unusable.
ReadResult ReadFile(const std::string& path, std::string& text, std::string& why) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return ReadResult::kMissing;
    why = std::strerror(errno);
    return ReadResult::kUnusable;
  }
  ReadResult result = ReadResult::kRead;
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    why = std::strerror(errno);
    result = ReadResult::kUnusable;
  } else if (!S_ISREG(st.st_mode)) {
    why = "not a regular file";
    result = ReadResult::kUnusable;
  }
  char chunk[65536];
  while (result == ReadResult::kRead) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n == 0) break;
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      why = std::strerror(errno);
      result = ReadResult::kUnusable;
    } else {
      text.append(chunk, static_cast<size_t>(n));
      if (text.size() > kMaxFileSize) result = ReadResult::kTooLarge;
    }
  }
  ::close(fd);
  return result;
}

// The name of the corrupt copy of `path` with `age` newer copies.
std::string CorruptCopyName(const std::string& path, int age) {
  std::string name = path + ".corrupt";
  if (age > 0) name += '.' + std::to_string(age);
  return name;
}

// Moves the corrupt file at `path` to the newest copy's name after moving each earlier copy
// one name up; when every name is taken the oldest copy is dropped. Only regular files are
// moved: a name held by anything else stops it before anything has moved, and a move that
// fails leaves every file under a name of its own.
bool KeepCorruptCopy(const std::string& path, std::string& why) {
  int taken = 0;  // the copies there now: the names up to the first free one
  struct stat st {};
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

}  // namespace

std::string Preferences::Serialize(const std::map<std::string, std::string, std::less<>>& values) {
  std::string out(kHeader);
  out += '\n';
  for (const auto& [k, v] : values) {
    out += Escape(k);
    out += '\t';
    out += Escape(v);
    out += '\n';
  }
  return out;
}

std::optional<std::map<std::string, std::string, std::less<>>> Preferences::Parse(
    std::string_view text) {
  std::map<std::string, std::string, std::less<>> values;
  size_t pos = 0;
  bool first = true;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) return std::nullopt;  // every line ends in a newline
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    if (first) {
      if (line != kHeader) return std::nullopt;
      first = false;
      continue;
    }
    const size_t tab = line.find('\t');
    if (tab == std::string_view::npos || line.find('\t', tab + 1) != std::string_view::npos)
      return std::nullopt;
    auto key = Unescape(line.substr(0, tab));
    auto value = Unescape(line.substr(tab + 1));
    if (!key || !value) return std::nullopt;
    values[*key] = *value;
  }
  if (first) return std::nullopt;  // an empty file has no header
  return values;
}

Preferences Preferences::Open(const std::string& directory, LogFn log) {
  Preferences p;
  p.opened_ = true;
  p.log_ = std::move(log);
  p.directory_ = directory;
  if (directory.empty()) {
    p.Log("Preferences: no data folder; keeping preferences in memory");
    p.warnedUnwritable_ = true;
    return p;
  }
  p.path_ = directory + "/prefs.txt";
  std::string text, why;
  const ReadResult read = ReadFile(p.path_, text, why);
  if (read == ReadResult::kMissing) return p;
  if (read == ReadResult::kUnusable) {
    p.KeepFileAsItIs(why);
    return p;
  }
  auto parsed = read == ReadResult::kRead ? Parse(text) : std::nullopt;
  if (!parsed) {
    if (KeepCorruptCopy(p.path_, why))
      p.Log("Preferences: " + p.path_ + " is corrupt; moved to " + CorruptCopyName(p.path_, 0) +
            " and starting with no preferences");
    else
      p.KeepFileAsItIs("corrupt, and cannot be moved aside: " + why);
    return p;
  }
  p.values_ = std::move(*parsed);
  return p;
}

std::string Preferences::DefaultDirectory() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
    return std::string(xdg) + "/ludo";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::string(home) + "/.local/share/ludo";
  return {};
}

void Preferences::KeepFileAsItIs(const std::string& problem) {
  Log("Preferences: cannot use " + path_ + " (" + problem +
      "); keeping preferences in memory and leaving the file alone");
  keepFileAsItIs_ = true;
}

bool Preferences::Has(std::string_view key) const { return values_.find(key) != values_.end(); }

std::string Preferences::Get(std::string_view key, std::string_view fallback) const {
  auto it = values_.find(key);
  return it == values_.end() ? std::string(fallback) : it->second;
}

const std::string* Preferences::Find(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

void Preferences::Set(std::string_view key, std::string_view value) {
  auto it = values_.find(key);
  if (it == values_.end())
    values_.emplace(std::string(key), std::string(value));
  else
    it->second = std::string(value);
}

void Preferences::Delete(std::string_view key) {
  auto it = values_.find(key);
  if (it != values_.end()) values_.erase(it);
}

bool Preferences::Save() {
  // A store that was never given a folder has nothing to write; one whose folder could
  // not be found, or whose file is there but cannot be used, has said so once when it was
  // opened.
  if (path_.empty()) return !opened_;
  if (keepFileAsItIs_) return false;
  auto fail = [this](const std::string& why) {
    if (!warnedUnwritable_)
      Log("Preferences: cannot save " + path_ + " (" + why + "); keeping preferences in memory");
    warnedUnwritable_ = true;
    return false;
  };
  if (!MakeDirectories(directory_)) return fail(std::strerror(errno));
  // A new file of a name no other save uses, created without following any link there;
  // the rename is the only step that publishes it, so a reader finds a whole old or a whole
  // new file, and of two processes saving at once the last whole save wins.
  std::string tmp = path_ + ".tmp-XXXXXX";
  const int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
  if (fd < 0) return fail(std::strerror(errno));
  std::string why;
  if (!WriteAll(fd, Serialize(values_)) || ::fsync(fd) != 0) why = std::strerror(errno);
  if (::close(fd) != 0 && why.empty()) why = std::strerror(errno);
  if (why.empty() && ::rename(tmp.c_str(), path_.c_str()) != 0) why = std::strerror(errno);
  if (!why.empty()) {
    ::unlink(tmp.c_str());
    return fail(why);
  }
  warnedUnwritable_ = false;
  return true;
}

}  // namespace platform
