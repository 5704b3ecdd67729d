// The data folder kept in the browser's localStorage: each file of the folder is one key
// named by its path ("/ludo/prefs.txt"), its whole value set in one step.
#pragma once

#include "platform/DataFile.h"

namespace platform::web {

class WebStorage : public DataStore {
 public:
  // The folder the page keeps its preferences and match in.
  static constexpr const char* kFolder = "/ludo";

  std::optional<std::string> Get(const std::string& path) override;
  bool Put(const std::string& path, std::string_view text, std::string& why) override;
  void Remove(const std::string& path) override;
};

}  // namespace platform::web
