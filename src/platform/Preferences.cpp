// Reading, parsing and atomically saving the preference file.
#include "platform/Preferences.h"

#include <cstdlib>

#include "platform/DataFile.h"

namespace platform {

namespace {

// Parse compares the first line with this text exactly, so a carriage return after it is enough to
// make the file corrupt.
constexpr std::string_view kHeader = "ludo-preferences 1";

// Tab and newline separate fields and lines in the file, so neither may stay raw in a key or
// value; the backslash is escaped too, or Unescape could not tell it from an escape. A tab between
// a and b, three bytes, becomes a\tb, four bytes.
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

// Undoes Escape, and gives nothing for a sequence Escape never writes, such as \x or a lone
// backslash at the end; Parse then rejects the whole file.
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

// The bytes one entry takes in the file: its key and value escaped, a tab and a line end.
size_t EntryBytes(std::string_view key, std::string_view value) {
  return Escape(key).size() + Escape(value).size() + 2;
}

}  // namespace

// The map's sorted order makes equal stores give identical text. An empty map gives the header
// line alone, 19 bytes, which is where bytes_ starts.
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
    // Escape leaves no raw tab in a key or value, so exactly one is expected; a blank line fails
    // here.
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
  const ReadStatus read = DataFile::Read(p.path_, text, why);
  if (read == ReadStatus::kMissing) return p;
  if (read == ReadStatus::kUnusable) {
    p.KeepFileAsItIs(why);
    return p;
  }
  auto parsed = read == ReadStatus::kRead ? Parse(text) : std::nullopt;
  if (!parsed) {
    // The bad file has to be moved before this store may save, or the next Save would replace it;
    // failing that, KeepFileAsItIs blocks saving.
    if (DataFile::KeepCorruptCopy(p.path_, why))
      p.Log("Preferences: " + p.path_ + " is corrupt; moved to " +
            DataFile::CorruptCopyName(p.path_, 0) + " and starting with no preferences");
    else
      p.KeepFileAsItIs("corrupt, and cannot be moved aside: " + why);
    return p;
  }
  p.values_ = std::move(*parsed);
  p.bytes_ = text.size();
  return p;
}

std::string Preferences::DefaultDirectory() {
  // A relative XDG_DATA_HOME is passed over: with it set to "data" and HOME to /home/a, the result
  // is /home/a/.local/share/ludo.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
    return std::string(xdg) + "/ludo";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::string(home) + "/.local/share/ludo";
  return {};
}

void Preferences::KeepFileAsItIs(const std::string& problem) {
  Log("Preferences: cannot use " + path_ + " (" + problem +
      "); keeping preferences in memory and leaving the file alone");
  // From here on Save writes nothing and Reload returns early, while Set and Delete still work in
  // memory.
  keepFileAsItIs_ = true;
}

bool Preferences::Has(std::string_view key) const { return values_.find(key) != values_.end(); }

std::string Preferences::Get(std::string_view key, std::string_view fallback) const {
  auto it = values_.find(key);
  return it == values_.end() ? std::string(fallback) : it->second;
}

// The pointer leads into values_: it dangles once the key is deleted, or Reload or a Save that
// writes replaces the map. Get returns a copy instead.
const std::string* Preferences::Find(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

bool Preferences::Set(std::string_view key, std::string_view value) {
  auto it = values_.find(key);
  // Setting the same value records no change; with no earlier one pending, the next Save leaves
  // whatever another game has since stored under that key.
  if (it != values_.end() && it->second == value) return true;
  // Takes off the old entry and adds the new one: at 100 bytes, changing "sound" from "on" to
  // "off" gives 100 - 9 + 10 = 101.
  const size_t bytes =
      bytes_ - (it == values_.end() ? 0 : EntryBytes(key, it->second)) + EntryBytes(key, value);
  if (bytes > kMaxBytes) {
    Log("Preferences: " + std::string(key.substr(0, 80)) +
        " not kept: the preferences would pass " + std::to_string(kMaxBytes) + " bytes");
    return false;
  }
  if (it == values_.end())
    values_.emplace(std::string(key), std::string(value));
  else
    it->second = std::string(value);
  bytes_ = bytes;
  changes_[std::string(key)] = std::string(value);
  return true;
}

void Preferences::Delete(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return;
  bytes_ -= EntryBytes(key, it->second);
  values_.erase(it);
  // An empty optional marks the deletion; merely dropping the key from changes_ would let the copy
  // in the file come back at the next Save.
  changes_[std::string(key)] = std::nullopt;
}

// With a=1, b=2 and c=4 in the file, and a set to 3 and b deleted here, the result is a=3 and c=4.
// When values_ is the base, it already holds the changes, and applying them again alters nothing.
std::map<std::string, std::string, std::less<>> Preferences::StoredWithChanges() const {
  std::map<std::string, std::string, std::less<>> values = values_;
  std::string text, why;
  if (!path_.empty() && DataFile::Read(path_, text, why) == ReadStatus::kRead)
    if (auto stored = Parse(text)) values = std::move(*stored);
  for (const auto& [key, value] : changes_)
    if (value)
      values[key] = *value;
    else
      values.erase(key);
  return values;
}

void Preferences::Reload() {
  if (keepFileAsItIs_) return;
  values_ = StoredWithChanges();
  // Counted afresh, as the file may have brought in other keys; changes_ stays, for Save still has
  // to write it.
  bytes_ = Serialize(values_).size();
}

bool Preferences::Save() {
  // A store that was never given a folder has nothing to write; one whose folder could
  // not be found, or whose file is there but cannot be used, has said so once when it was
  // opened.
  if (path_.empty()) {
    changes_.clear();
    return !opened_;
  }
  if (keepFileAsItIs_) return false;
  // Logs one line for a run of failures; the next save that succeeds clears the flag.
  auto fail = [this](const std::string& why) {
    if (!warnedUnwritable_)
      Log("Preferences: cannot save " + path_ + " (" + why + "); keeping preferences in memory");
    warnedUnwritable_ = true;
    return false;
  };
  // Another game's save between this one's read and write would be lost: the folder is locked
  // from the one to the other.
  const FolderLock lock(directory_);
  std::map<std::string, std::string, std::less<>> merged = StoredWithChanges();
  const std::string text = Serialize(merged);
  // Only another game's keys can take the merged file past the limit each store keeps to.
  if (text.size() > kMaxBytes) return fail("more than " + std::to_string(kMaxBytes) + " bytes");
  std::string why;
  if (!DataFile::WriteAtomically(directory_, path_, text, why)) return fail(why);
  // The store takes the merged values only once the file is written, so a failed save leaves
  // values_, bytes_ and changes_ ready for another try.
  values_ = std::move(merged);
  bytes_ = text.size();
  changes_.clear();
  warnedUnwritable_ = false;
  return true;
}

}  // namespace platform
