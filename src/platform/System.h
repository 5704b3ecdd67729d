// Device facilities: screen size, camera size, keep-awake flag, opening a URL, a short
// vibration and quitting.
// The back end does the real work in a window; the headless one records the requests.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"

namespace platform {

class Log;

class SystemBackend {
 public:
  virtual ~SystemBackend() = default;
  // Whether the address could be handed to a browser.
  virtual bool OpenUrl(const std::string& url) = 0;
  virtual void Quit() = 0;
  // A short buzz of `ms` milliseconds where the device has one; none by default.
  virtual void Vibrate(int /*ms*/) {}
};

class System {
 public:
  explicit System(Log& log) : log_(log) {}
  int screenWidth() const { return width_; }
  int screenHeight() const { return height_; }
  void SetScreenSize(int w, int h) {
    width_ = w;
    height_ = h;
  }
  float orthographicSize() const { return orthoSize_; }
  void SetOrthographicSize(float s) { orthoSize_ = s; }
  // The world point the camera looks at, in the middle of the screen.
  Vec2 cameraCentre() const { return cameraCentre_; }
  void SetCameraCentre(Vec2 c) { cameraCentre_ = c; }
  bool keepAwake() const { return keepAwake_; }
  void SetKeepAwake(bool k) { keepAwake_ = k; }

  // Opens an https:// address; anything else is logged and ignored. Never uses a shell.
  // False when the address was refused or the device could not open it.
  bool OpenUrl(std::string_view url);
  void Quit();
  bool quitRequested() const { return quit_; }
  // Asks the device for a buzz of `ms` milliseconds; the requests are counted.
  void Vibrate(int ms) {
    vibrations_.push_back(ms);
    if (backend_) backend_->Vibrate(ms);
  }
  const std::vector<int>& vibrations() const { return vibrations_; }
  const std::vector<std::string>& openedUrls() const { return opened_; }
  void SetBackend(SystemBackend* backend) { backend_ = backend; }
  static bool IsSafeUrl(std::string_view url);

 private:
  Log& log_;
  SystemBackend* backend_ = nullptr;
  int width_ = 1080;
  int height_ = 1920;
  float orthoSize_ = 5;
  Vec2 cameraCentre_{};
  bool keepAwake_ = false;
  bool quit_ = false;
  std::vector<std::string> opened_;
  std::vector<int> vibrations_;
};

}  // namespace platform
