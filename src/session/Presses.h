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
// A tap that closes something (an interstitial, a pop-up or panel) holds taps off for a moment,
// so that the second of two quick taps does not reach what the close uncovered.
class Presses {
 public:
  // How long taps are held off after a tap that closed something, in real seconds: longer
  // than the gap between the two taps of a quick double tap.
  static constexpr double kHoldAfterClose = 0.4;

  Presses(platform::Engine& engine, platform::KeyboardFocus& focus)
      : engine_(engine), focus_(focus) {}
  // A tap at `point`, in pixels of an output `output` in size, at `now` (real seconds).
  void Tap(platform::Vec2 point, platform::render::WindowSize output, double now = 0);
  // Whether taps are held off at `now`, and until when.
  bool holding(double now) const { return now < holdUntil_; }
  double holdUntil() const { return holdUntil_; }
  void Back();
  void Key(platform::Key key);
  // The presses that reached something so far.
  uint64_t count() const { return count_; }

 private:
  void Pressed(const std::string& name);
  // The tap itself: to the interstitial, else to what lies at it.
  void TapThrough(platform::Vec2 point, platform::render::WindowSize output);
  // What covers the game now: a shown interstitial, and each shown pop-up or panel.
  int Covers();
  platform::Engine& engine_;
  platform::KeyboardFocus& focus_;
  uint64_t count_ = 0;
  double holdUntil_ = -1;
};

}  // namespace app
