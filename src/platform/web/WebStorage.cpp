// localStorage reads, writes and removals through ludo-page.js.
#include "platform/web/WebStorage.h"

#include <cstdlib>

#include "platform/web/PageBridge.h"

namespace platform::web {

// Hands each operation to the page's storage functions, and a null reply to a read becomes
// nullopt, which keeps an absent key apart from an empty value.
std::optional<std::string> WebStorage::Get(const std::string& path) {
  char* value = ludo_storage_get(path.c_str());
  if (!value) return std::nullopt;
  // Copied before the free, as the returned buffer is this method's to release.
  std::string text(value);
  std::free(value);
  return text;
}

bool WebStorage::Put(const std::string& path, std::string_view text, std::string& why) {
  // The view need not end in a null, so its length goes along.
  if (ludo_storage_put(path.c_str(), text.data(), text.size())) return true;
  why = "the browser's storage refused it (full or turned off)";
  return false;
}

void WebStorage::Remove(const std::string& path) { ludo_storage_remove(path.c_str()); }

}  // namespace platform::web
