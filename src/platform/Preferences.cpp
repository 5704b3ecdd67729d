// Reading, parsing and atomically saving the preference file.
#include "platform/Preferences.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace platform {

namespace {

constexpr std::string_view kHeader = "ludo-preferences 1";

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
  std::ifstream in(p.path_, std::ios::binary);
  if (!in) {
    if (errno != ENOENT && ::access(p.path_.c_str(), F_OK) == 0)
      p.Log("Preferences: cannot read " + p.path_ + "; starting with no preferences");
    return p;
  }
  std::ostringstream buf;
  buf << in.rdbuf();
  auto parsed = Parse(buf.str());
  if (!parsed) {
    // Keep the unreadable file beside the new one rather than overwriting it.
    const std::string aside = p.path_ + ".corrupt";
    std::rename(p.path_.c_str(), aside.c_str());
    p.Log("Preferences: " + p.path_ + " is corrupt; moved to " + aside +
          " and starting with no preferences");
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
  // not be found has said so once when it was opened.
  if (path_.empty()) return !opened_;
  auto fail = [this](const std::string& why) {
    if (!warnedUnwritable_)
      Log("Preferences: cannot save " + path_ + " (" + why + "); keeping preferences in memory");
    warnedUnwritable_ = true;
    return false;
  };
  if (!MakeDirectories(directory_)) return fail(std::strerror(errno));
  const std::string tmp = path_ + ".tmp";
  const std::string data = Serialize(values_);
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return fail(std::strerror(errno));
  size_t written = 0;
  while (written < data.size()) {
    const ssize_t n = ::write(fd, data.data() + written, data.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      const std::string why = std::strerror(errno);
      ::close(fd);
      ::unlink(tmp.c_str());
      return fail(why);
    }
    written += static_cast<size_t>(n);
  }
  if (::fsync(fd) != 0 || ::close(fd) != 0) {
    const std::string why = std::strerror(errno);
    ::unlink(tmp.c_str());
    return fail(why);
  }
  if (::rename(tmp.c_str(), path_.c_str()) != 0) {
    const std::string why = std::strerror(errno);
    ::unlink(tmp.c_str());
    return fail(why);
  }
  warnedUnwritable_ = false;
  return true;
}

}  // namespace platform
