// The browser's system facilities for the page: links open in a new tab (the System has
// already refused anything but https), a buzz goes to the phone where the browser allows,
// and a quit request leaves the page.
#pragma once

#include <string>

#include "platform/System.h"

namespace platform::web {

class WebSystem : public SystemBackend {
 public:
  bool OpenUrl(const std::string& url) override;
  void Quit() override;
  void Vibrate(int ms) override;
};

}  // namespace platform::web
