// `ludo play --speed N`, for tests: the window's game clock runs N times as fast as real time.
// The game sees the same frames it would at speed 1 (full-rate frames of about 1/62 s, rests
// that end at the next deadline), only more of them between two drawn frames.
#pragma once

#include <optional>

namespace platform {
class Engine;
}

namespace app {

class PlaySpeed {
 public:
  static constexpr double kSlowest = 1;
  static constexpr double kFastest = 100;

  explicit PlaySpeed(double speed) : speed_(speed) {}
  double speed() const { return speed_; }

  // The real seconds to rest for a planned rest of `wait` seconds of the engine's clock (none:
  // until an event): the rest shortened N times, but never below the full frame rate, so that
  // the window still draws about 60 frames a second at most.
  std::optional<double> RealWait(std::optional<double> wait) const;
  // Brings the engine over `realSeconds` of real time: at speed 1 one frame of that length; at
  // speed N frames covering N times as much, each as long as the rest the window loop would
  // have planned after the one before (`wait` for the first), the last one cut short. The
  // game's own pause (time scale 0) still holds the game time.
  void Advance(platform::Engine& engine, double realSeconds, std::optional<double> wait,
               bool visible, bool looping) const;

 private:
  double speed_;
};

}  // namespace app
