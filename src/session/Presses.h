// A person's taps, back key and keys of keyboard play handed to the game, the same way by the
// window of `ludo play` and by the browser page.
#pragma once

#include <cstdint>
#include <string>

#include "platform/KeyboardFocus.h"
#include "platform/Math.h"
#include "platform/render/WindowSize.h"

namespace platform {
class Engine;
}  // namespace platform

namespace app {

// A person's presses handed to the game as a window or a page gets them: taps (which a shown
// interstitial takes first), the back key and the keys of keyboard play. Writes "Pressed: NAME"
// to the log for every press that reaches something, before what it starts, and counts them.
class Presses {
 public:
  Presses(platform::Engine& engine, platform::KeyboardFocus& focus)
      : engine_(engine), focus_(focus) {}
  // A tap at `point`, in pixels of an output `output` in size.
  void Tap(platform::Vec2 point, platform::render::WindowSize output);
  void Back();
  void Key(platform::Key key);
  // The presses that reached something so far.
  uint64_t count() const { return count_; }

 private:
  void Pressed(const std::string& name);
  platform::Engine& engine_;
  platform::KeyboardFocus& focus_;
  uint64_t count_ = 0;
};

}  // namespace app
