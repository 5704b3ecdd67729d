// URL checks and quit requests.
#include "platform/System.h"

#include "platform/Log.h"

namespace platform {

// Links pass a strict character check before they are recorded and handed to the back end; without
// a back end, a recorded link counts as opened.
bool System::IsSafeUrl(std::string_view url) {
  constexpr std::string_view scheme = "https://";
  // The bare scheme, 8 characters long, is refused too, and the match is case-sensitive.
  if (url.size() <= scheme.size() || url.substr(0, scheme.size()) != scheme) return false;
  for (unsigned char c : url)
    if (c <= 0x20 || c >= 0x7f || c == '"' || c == '\\' || c == '`' || c == '<' || c == '>')
      return false;
  return true;
}

bool System::OpenUrl(std::string_view url) {
  if (!IsSafeUrl(url)) {
    log_.Write("Refused to open a link that is not a plain https address");
    return false;
  }
  opened_.emplace_back(url);
  return !backend_ || backend_->OpenUrl(std::string(url));
}

void System::Quit() {
  quit_ = true;
  if (backend_) backend_->Quit();
}

}  // namespace platform
