// Keyed 2D position tweens on game time, with sine ease-in, sine ease-in-out and linear
// easing, a per-update and a completion callback. Callbacks do nothing once the tweened
// object is gone.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Time.h"

namespace platform {

class Time;
class SceneManager;

enum class Ease { Linear, SineIn, SineInOut };

// Value of the easing at elapsed fraction t (0..1).
float Evaluate(Ease ease, float t);

// Which position of the object the tween writes itself; `None` leaves it to the update
// callback.
enum class TweenSpace { None, World, Local };

struct TweenParams {
  std::string key;  // a new tween with the same non-empty key on the same object replaces it
  Vec2 from{};
  Vec2 to{};
  double duration = 0;
  Ease ease = Ease::Linear;
  TweenSpace space = TweenSpace::None;
  std::function<void(Vec2)> onUpdate;
  std::function<void()> onComplete;
  // Kept alive for as long as the tween runs (the owner of the callbacks, for instance).
  std::shared_ptr<void> keepAlive;
};

class Tweens {
 public:
  Tweens(Time& time, SceneManager& scenes) : time_(time), scenes_(scenes) {}

  // Starts a tween and returns its id. The parameters are taken over (a moved-from
  // TweenParams is left empty) or copied.
  uint64_t Start(GameObject& target, TweenParams&& params);
  uint64_t Start(GameObject& target, const TweenParams& params) {
    TweenParams copy = params;
    return Start(target, std::move(copy));
  }
  void Cancel(uint64_t id);
  void Advance() {
    if (!order_.empty()) AdvanceAll();
  }
  // Offers the end of every running tween.
  void OfferDeadlines(Earliest& e) const;
  size_t activeCount() const;
  // Whether a tween with this key is running on `target` (a renderer's question: it draws
  // a walker lifted off the board while it moves).
  bool Running(const GameObject& target, std::string_view key) const;

 private:
  // Running: advanced every frame. Ended: finished, cancelled or its object gone while a
  // frame's pass runs; its slot is given back when the pass ends.
  enum class State : uint8_t { Free, Running, Ended };
  struct Active {
    uint64_t id = 0;
    ObjectRef target;
    double start = 0;
    double end = 0;  // start + duration
    State state = State::Free;
    TweenParams params;
  };
  // Ends a tween found at `index` of `order_`: at once, or when the running pass is over
  // if that pass still holds it.
  void End(size_t index);
  void Release(Active* a);
  void AdvanceAll();

  Time& time_;
  SceneManager& scenes_;
  // Tweens live in slots that never move, since callbacks run from inside them while new
  // tweens are started; a slot is used again once its tween has ended. `order_` lists the
  // running ones in the order they run: survivors of earlier frames first, then those
  // started since.
  std::vector<std::unique_ptr<Active>> slots_;
  std::vector<Active*> free_;
  std::vector<Active*> order_;
  // While a frame's pass runs: how many entries at the front of `order_` it covers.
  size_t passCount_ = 0;
  bool advancing_ = false;
  uint64_t nextId_ = 1;
};

}  // namespace platform
