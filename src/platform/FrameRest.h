// When a window's loop runs its next frame: at the full rate while something moves, at a low
// rate while only a looping touch (a pulse, a glow) is on show, and otherwise when the next
// timed step falls due or an event comes; and how much time the frame after a rest covers.
#pragma once

#include <optional>

namespace platform {

class Engine;

struct FrameRest {
  // Frames while something moves: about 60 a second (presenting may not wait for the display).
  static constexpr double kFullRatePeriod = 1.0 / 62;
  // Frames while only a looping touch is on show: 10 a second, smooth enough for a slow
  // breathing glow and cheap enough to leave the processor alone.
  static constexpr double kLoopingPeriod = 1.0 / 10;
  // The most a frame covers beyond the wait it was planned after: a stall (a debugger, a
  // suspended machine) does not rush the game.
  static constexpr double kLongestFrame = 0.1;

  bool wantsFrames = false;            // input was just handled, or the engine wants the next frame
  bool moving = false;                 // something shown changes from frame to frame
  bool looping = false;                // the picture shown changes with the clock by itself
  bool visible = true;                 // the window is shown (not minimised or hidden)
  std::optional<double> gameDeadline;  // the engine's next deadline, in game time
  double gameTime = 0;
  double timeScale = 1;
  std::optional<double> unscaledDeadline;  // a threaded advert load's end, in unscaled time
  double unscaledTime = 0;

  // What the engine tells after a frame.
  static FrameRest Of(Engine& engine, bool visible, bool looping, bool inputHandled);
  // Seconds after the last frame began at which the next one is due; none: only when an
  // event comes. Game time is turned into real time through the time scale: while it is 0
  // nothing game-timed falls due.
  std::optional<double> NextFrameAfter() const;
  // The real seconds the next frame covers when `elapsed` seconds have passed since the last
  // one began and the loop meant to wait `wait` (none: for an event). A planned rest counts in
  // full, so that steps due at its end are met on time.
  static double FrameSeconds(double elapsed, std::optional<double> wait);
};

}  // namespace platform
