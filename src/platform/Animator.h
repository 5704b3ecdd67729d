// Animation controllers: authored state machines with named states (a duration, a loop
// flag, an event called when the state ends and the state that follows), triggers that
// switch state, and integer parameters. They run on game time.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"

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
  int GetInteger(std::string_view name) const;

  const std::string& currentState() const { return state_ ? state_->name : empty_; }
  // Fraction of the current state played, 0..1 (wrapping for looping states).
  double normalizedTime() const;
  // Game time at which the current state ends by itself, if it does.
  std::optional<double> EndTime() const;
  // Called by the frame loop: ends the current state when its time is up.
  void Advance(double now, HandlerRegistry& handlers);
  // The triggers fired since the last call, oldest first (for tests and tools).
  std::vector<std::string> TakeFiredTriggers();

 private:
  void Enter(const AnimatorState* state);
  static std::string_view Intern(std::string_view text);
  std::shared_ptr<const AnimatorControllerDef> def_;
  const AnimatorState* state_ = nullptr;
  double stateStart_ = 0;
  bool finished_ = false;
  std::map<std::string, int, std::less<>> ints_;
  // Triggers fired since they were last taken, oldest first, at most kFiredKept of them.
  static constexpr size_t kFiredKept = 64;
  std::deque<std::string_view> fired_;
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
  void Advance(HandlerRegistry& handlers);
  std::optional<double> NextDeadline() const;
  bool AnyEnding() const { return NextDeadline().has_value(); }
  Time& time() { return time_; }

 private:
  Time& time_;
  std::vector<Animator*> list_;
  // While advancing, removed animators leave a null behind so that none is skipped.
  bool advancing_ = false;
};

}  // namespace platform
