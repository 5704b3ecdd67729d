// The browser's system facilities for the page: links open in a new tab (the System has
// already refused anything but https), and a quit request leaves the page.
#pragma once

#include <string>

#include "platform/System.h"

namespace platform::web {

class WebSystem : public SystemBackend {
 public:
  bool OpenUrl(const std::string& url) override;
  void Quit() override;
};

}  // namespace platform::web
