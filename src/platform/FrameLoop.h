// The headless frame loop: advances an engine on its virtual clock, in frames of 1/60 s for
// a stretch of time or until something holds, or from deadline to deadline. Scripts,
// screenshots, simulations and tests all advance the game through it; an optional step
// runs before every frame (the automatic player of a person's turn).
#pragma once

#include <functional>

#include "platform/Engine.h"

namespace platform {

// Runs before a frame; returns whether it did something (a tap, say).
using BeforeFrame = std::function<bool()>;

// Frames of 1/60 s (the last one shorter) lasting `seconds` of real time.
void RunFor(Engine& engine, double seconds, const BeforeFrame& before = {});
// Frames of 1/60 s until `done` holds, asked after `before` and before every frame; false
// once more than `limitSeconds` of game time have passed without it.
bool RunUntil(Engine& engine, const std::function<bool()>& done, double limitSeconds,
              const BeforeFrame& before = {});
// Frames that each end at the next deadline, until `done` holds (asked before `before` and
// every frame); false when nothing is pending and `before` did nothing. A template, since
// simulations call it for every deadline of every match.
template <class Done, class Before>
bool JumpUntil(Engine& engine, Done&& done, Before&& before) {
  while (!done()) {
    const bool acted = before();
    if (!engine.JumpToNextDeadline() && !acted) return false;
  }
  return true;
}
template <class Done>
bool JumpUntil(Engine& engine, Done&& done) {
  return JumpUntil(engine, done, [] { return false; });
}

}  // namespace platform
