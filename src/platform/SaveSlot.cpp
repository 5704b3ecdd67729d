// Reading, replacing, removing and setting aside the one kept document.
#include "platform/SaveSlot.h"

#include "platform/DataFile.h"

namespace platform {

SaveSlot SaveSlot::InMemory() {
  SaveSlot slot;
  slot.kind_ = Kind::kMemory;
  return slot;
}

SaveSlot SaveSlot::InFolder(std::string directory, std::string fileName) {
  SaveSlot slot;
  slot.kind_ = Kind::kFolder;
  // Built before the next line moves directory away.
  slot.path_ = directory + "/" + fileName;
  slot.directory_ = std::move(directory);
  return slot;
}

std::string SaveSlot::where() const {
  switch (kind_) {
    case Kind::kFolder:
      return path_;
    case Kind::kMemory:
      return "the run's memory";
    case Kind::kNowhere:
      break;
  }
  return "nowhere";
}

// The text is emptied first, so a caller gets no leftover of its own with any status but kRead; a
// slot kept nowhere reads as missing.
ReadStatus SaveSlot::Read(std::string& text, std::string& why) const {
  text.clear();
  if (kind_ == Kind::kMemory) {
    if (!memory_) return ReadStatus::kMissing;
    text = *memory_;
    return ReadStatus::kRead;
  }
  if (kind_ == Kind::kNowhere) return ReadStatus::kMissing;
  const ReadStatus status = DataFile::Read(path_, text, why);
  // Only a whole document is handed on.
  if (status != ReadStatus::kRead) text.clear();
  return status;
}

// A slot of kind kNowhere reports success and keeps nothing, so a later Read still gives kMissing;
// why is left untouched unless a folder is written.
bool SaveSlot::Write(std::string_view text, std::string& why) {
  if (kind_ == Kind::kMemory) memory_ = std::string(text);
  if (kind_ != Kind::kFolder) return true;
  return DataFile::WriteAtomically(directory_, path_, text, why);
}

void SaveSlot::Remove() {
  memory_.reset();
  if (kind_ == Kind::kFolder) DataFile::Remove(path_);
}

// Where there is no file to move, the document is dropped and the call succeeds. On failure keptAs
// is left as it was.
bool SaveSlot::KeepAside(std::string& keptAs, std::string& why) {
  if (kind_ != Kind::kFolder) {
    memory_.reset();
    keptAs = "nowhere (dropped)";
    return true;
  }
  if (!DataFile::KeepCorruptCopy(path_, why)) return false;
  keptAs = DataFile::CorruptCopyName(path_, 0);
  return true;
}

}  // namespace platform
