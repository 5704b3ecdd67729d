// Starts and stops SDL's video for the lifetime of a window or a headless drawing. Headless
// sessions choose the offscreen driver (then dummy) when no display is available; window
// sessions need a display and refuse the drivers that draw nowhere.
#pragma once

#include <string>

namespace platform::sdl {

class VideoSession {
 public:
  explicit VideoSession(bool headless);
  ~VideoSession();
  VideoSession(const VideoSession&) = delete;
  VideoSession& operator=(const VideoSession&) = delete;

  bool ok() const { return ok_; }
  // Why video could not start, in a few words on one line (empty when it did).
  const std::string& error() const { return error_; }
  // The video driver in use, e.g. "x11" or "offscreen".
  std::string driver() const;

 private:
  bool ok_ = false;
  std::string error_;
};

}  // namespace platform::sdl
