// The desktop's system facilities for the window: links open in the default browser
// through SDL_OpenURL (the System has already refused anything but https), and a quit
// request the frame loop sees.
#pragma once

#include "platform/System.h"

namespace platform {
class Log;
}

namespace platform::sdl {

class SdlSystem : public SystemBackend {
 public:
  explicit SdlSystem(Log& log) : log_(log) {}
  bool OpenUrl(const std::string& url) override;
  void Quit() override { quit_ = true; }
  bool quitRequested() const { return quit_; }

 private:
  Log& log_;
  bool quit_ = false;
};

}  // namespace platform::sdl
