// The frame clock: real and game time, the last frame's duration and the global time scale.
// Game time advances by real time times the time scale, so a scale of 0 stops everything
// that waits on it.
#pragma once

#include <cstdint>
#include <optional>

namespace platform {

class Time {
 public:
  double deltaTime() const { return deltaTime_; }
  double unscaledDeltaTime() const { return unscaledDeltaTime_; }
  double time() const { return time_; }
  double unscaledTime() const { return unscaledTime_; }
  double timeScale() const { return timeScale_; }
  void SetTimeScale(double scale) { timeScale_ = scale < 0 ? 0 : scale; }
  uint64_t frameCount() const { return frameCount_; }

  // Begins a frame that lasted `realSeconds` of real time.
  void BeginFrame(double realSeconds) {
    unscaledDeltaTime_ = realSeconds;
    deltaTime_ = realSeconds * timeScale_;
    unscaledTime_ += realSeconds;
    time_ += deltaTime_;
    ++frameCount_;
  }
  // Begins a frame that ends exactly at game time `gameTime`: dividing the game time left
  // by the scale and multiplying it back could otherwise miss a deadline by a rounding.
  void BeginFrameEndingAt(double realSeconds, double gameTime) {
    const double start = time_;
    BeginFrame(realSeconds);
    time_ = gameTime;
    deltaTime_ = gameTime - start;
  }

 private:
  double deltaTime_ = 0;
  double unscaledDeltaTime_ = 0;
  double time_ = 0;
  double unscaledTime_ = 0;
  double timeScale_ = 1;
  uint64_t frameCount_ = 0;
};

// The earliest of the game times offered to it, if any was.
struct Earliest {
  bool any = false;
  double at = 0;
  void Offer(double t) {
    if (!any || t < at) {
      at = t;
      any = true;
    }
  }
  std::optional<double> value() const { return any ? std::optional<double>(at) : std::nullopt; }
};

// Deadlines within this margin of game time count as reached, so that a clock stepping in
// frames of 1/60 s meets deadlines that are whole multiples of a frame.
inline constexpr double kTimeEpsilon = 1e-7;

}  // namespace platform
