// Animation controllers: authored state machines with named states (a duration, a loop
// flag, an event called when the state ends and the state that follows), triggers that
// switch state, and integer parameters. They run on game time.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Component.h"
#include "platform/Time.h"

namespace platform {

class Time;
class HandlerRegistry;

struct AnimatorState {
  std::string name;
  double duration = 0;   // 0: a still pose that never ends by itself
  bool loop = false;     // looping states never end by themselves
  std::string endEvent;  // "Class.Operation" called on the same object when the state ends
  std::string next;      // state entered when this one ends (empty: stay on the last pose)
};

struct AnimatorControllerDef {
  std::string defaultState;
  std::vector<AnimatorState> states;
  std::map<std::string, std::string, std::less<>> triggers;  // trigger -> state entered
  const AnimatorState* Find(std::string_view state) const;
};

class Animators;

// An animator reads its controller once, when it is made: the controller must not change
// while animators use it.
class Animator : public Component {
 public:
  explicit Animator(std::shared_ptr<const AnimatorControllerDef> def);
  ~Animator() override;

  void Awake() override;
  void OnDestroy() override;

  // Fires a trigger; one the controller does not know is ignored.
  void SetTrigger(std::string_view trigger);
  // Enters a state at once, from its beginning.
  void Play(std::string_view state);
  void SetInteger(std::string_view name, int value);
  // The states entered from now on play `speed` times as fast as authored (1 unless set).
  void SetSpeed(double speed) { speed_ = speed; }
  int GetInteger(std::string_view name) const;

  const std::string& currentState() const { return state_ ? state_->name : empty_; }
  // Fraction of the current state played, 0..1 (wrapping for looping states).
  double normalizedTime() const;
  // Game time at which the current state ends by itself, if it does.
  std::optional<double> EndTime() const {
    if (!state_ || finished_ || state_->loop || state_->duration <= 0) return std::nullopt;
    if (state_->endEvent.empty() && state_->next.empty()) return std::nullopt;
    return stateStart_ + stateLength_;
  }
  // Called by the frame loop: ends the current state when its time is up.
  void Advance(double now, HandlerRegistry& handlers);
  // The triggers fired since the last call, oldest first, the latest kFiredKept of them (for
  // tests and tools; none while the engine's animators keep none).
  std::vector<std::string> TakeFiredTriggers();
  static constexpr size_t kFiredKept = 8;

 private:
  void Enter(const AnimatorState* state);
  void Remember(std::string_view trigger);
  std::shared_ptr<const AnimatorControllerDef> def_;
  // The controller's triggers with the state each enters (null when it names none), and
  // the state that follows each state, by the state's index: looked up once, when made.
  struct Trigger {
    std::string_view name;
    const AnimatorState* state;
  };
  std::vector<Trigger> triggers_;
  std::vector<const AnimatorState*> next_;
  const AnimatorState* state_ = nullptr;
  double stateStart_ = 0;
  double stateLength_ = 0;  // the current state's duration at the speed it was entered at
  double speed_ = 1;
  bool finished_ = false;
  // Integer parameters; an animator has a handful, so a list is quickest.
  std::vector<std::pair<std::string, int>> ints_;
  // Triggers fired since they were last taken, oldest first, at most kFiredKept of them:
  // a ring of `firedCount_` entries starting at `firedHead_`, once it has grown full.
  std::vector<std::string> fired_;
  size_t firedHead_ = 0;
  size_t firedCount_ = 0;
  Animators* registry_ = nullptr;
  bool listed_ = false;
  friend class Animators;
  static const std::string empty_;
};

// The animators that are alive, advanced once per frame by the engine.
class Animators {
 public:
  explicit Animators(Time& time) : time_(time) {}
  // Keeps an animator whose current state ends by itself in view until it has ended.
  void Watch(Animator* a);
  void Remove(Animator* a);
  void Advance(HandlerRegistry& handlers) {
    if (!list_.empty()) AdvanceAll(handlers);
  }
  // Offers the game time at which each shown animator's current state ends.
  void OfferDeadlines(Earliest& e) const;
  Time& time() { return time_; }
  // Whether animators note the triggers fired at them for TakeFiredTriggers: a server's
  // matches, which nobody looks into, keep none.
  bool keepsFired() const { return keepFired_; }
  void SetKeepFired(bool keep) { keepFired_ = keep; }

 private:
  void AdvanceAll(HandlerRegistry& handlers);
  Time& time_;
  bool keepFired_ = true;
  std::vector<Animator*> list_;
  // While advancing, removed animators leave a null behind so that none is skipped.
  bool advancing_ = false;
};

}  // namespace platform
