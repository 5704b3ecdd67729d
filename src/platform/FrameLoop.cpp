// The headless frame loop.
#include "platform/FrameLoop.h"

#include <algorithm>

namespace platform {

// Advances the engine in frames of fixed length. RunFor counts down real seconds, while RunUntil
// measures game time from its start and tests the condition before the limit, so success on the
// last frame still counts.
void RunFor(Engine& engine, double seconds, const BeforeFrame& before) {
  while (seconds > kTimeEpsilon) {
    if (before) before();
    const double dt = std::min(seconds, kFrameSeconds);
    engine.Frame(dt);
    seconds -= dt;
  }
}

bool RunUntil(Engine& engine, const std::function<bool()>& done, double limitSeconds,
              const BeforeFrame& before) {
  const double start = engine.time().time();
  for (;;) {
    if (before) before();
    if (done()) return true;
    if (engine.time().time() - start > limitSeconds) return false;
    engine.Frame(kFrameSeconds);
  }
}

}  // namespace platform
