// The window loop's frame timing.
#include "platform/FrameRest.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Time.h"

namespace platform {

// Plans when the window loop runs its next frame. Of copies the engine's state after a frame,
// NextFrameAfter picks the earliest reason to wake from that copy, and FrameSeconds limits the
// time the next frame covers.
FrameRest FrameRest::Of(Engine& engine, bool visible, bool looping, bool inputHandled) {
  FrameRest r;
  r.wantsFrames = inputHandled || engine.WantsFrames();
  r.moving = engine.Moving();
  r.looping = looping;
  r.visible = visible;
  r.gameDeadline = engine.NextDeadline();
  r.gameTime = engine.time().time();
  r.timeScale = engine.time().timeScale();
  r.unscaledDeadline = engine.adverts().NextUnscaledDeadline();
  r.unscaledTime = engine.time().unscaledTime();
  return r;
}

std::optional<double> FrameRest::NextFrameAfter() const {
  if (wantsFrames || (visible && moving)) return kFullRatePeriod;
  Earliest due;
  if (visible && looping) due.Offer(kLoopingPeriod);
  // A deadline 2 game seconds ahead at scale 0.5 is due in 4 real seconds; an overdue one gives 0.
  if (gameDeadline && timeScale > 0)
    due.Offer(std::max(0.0, (*gameDeadline - gameTime) / timeScale));
  if (unscaledDeadline) due.Offer(std::max(0.0, *unscaledDeadline - unscaledTime));
  return due.value();
}

double FrameRest::FrameSeconds(double elapsed, std::optional<double> wait) {
  // After a planned 4 s wait, 4.05 s counts in full and 9 s is cut to 4.1.
  return std::clamp(elapsed, 0.0, kLongestFrame + wait.value_or(0.0));
}

}  // namespace platform
