// One document the game keeps whole across runs, such as the match in progress: in a file
// of the data folder, in memory for runs that must not touch the player's files, or nowhere
// (simulations and unit tests keep nothing). Writes replace the whole document atomically.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/DataFile.h"

namespace platform {

class SaveSlot {
 public:
  // Nowhere: reads find nothing and writes keep nothing.
  SaveSlot() = default;
  static SaveSlot InMemory();
  static SaveSlot InFolder(std::string directory, std::string fileName);

  // False for a slot that keeps nothing.
  bool keeps() const { return kind_ != Kind::kNowhere; }
  // The file's path, or a word for the other kinds; for log lines.
  std::string where() const;

  // The whole document into `text`. kUnusable (with `why`) for a file that is there but
  // cannot be read, such as a folder or one without read permission.
  ReadStatus Read(std::string& text, std::string& why) const;
  bool Write(std::string_view text, std::string& why);
  void Remove();
  // Moves the document aside as corrupt (beside it, as NAME.corrupt), or drops it in memory.
  // `keptAs` names where it went.
  bool KeepAside(std::string& keptAs, std::string& why);

 private:
  enum class Kind { kNowhere, kMemory, kFolder };
  Kind kind_ = Kind::kNowhere;
  std::string directory_;
  std::string path_;
  std::optional<std::string> memory_;
};

}  // namespace platform
