// The faster game clock of `ludo play --speed`: real rests shortened, and the time they cover
// handed to the engine in the frames the window loop would have run.
#include "session/PlaySpeed.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/FrameRest.h"

namespace app {

namespace {

// A deadline already due still gets a frame of some length, so the steps always move on.
constexpr double kShortestStep = 1e-4;
// However long a stall was, one turn of the loop runs no more frames than this.
constexpr int kMostSteps = 100000;

}  // namespace

std::optional<double> PlaySpeed::RealWait(std::optional<double> wait) const {
  if (!wait || speed_ == 1) return wait;
  return std::max(*wait / speed_, std::min(*wait, platform::FrameRest::kFullRatePeriod));
}

void PlaySpeed::Advance(platform::Engine& engine, double realSeconds, std::optional<double> wait,
                        bool visible, bool looping) const {
  if (speed_ == 1) {
    engine.Frame(realSeconds);
    return;
  }
  double left = realSeconds * speed_;
  std::optional<double> next = wait;
  for (int n = 0; left > 0 && n < kMostSteps; ++n) {
    const double step = std::min(next ? std::max(*next, kShortestStep) : left, left);
    engine.Frame(step);
    left -= step;
    next = platform::FrameRest::Of(engine, visible, looping, false).NextFrameAfter();
  }
}

}  // namespace app
