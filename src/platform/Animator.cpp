// Animator state machines advanced on game time.
#include "platform/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/HandlerRegistry.h"
#include "platform/Time.h"

namespace platform {

// Runs authored state machines: entering a state stamps its start time and length, and a state
// that can end by itself puts its animator on the shared watch list. Once per frame AdvanceAll
// walks that list, and Advance moves each animator whose time is up to its following state, then
// calls the end event. Triggers and Play enter states directly, whatever the current one is.
const std::string Animator::empty_;

const AnimatorState* AnimatorControllerDef::Find(std::string_view state) const {
  for (const auto& s : states)
    if (s.name == state) return &s;
  return nullptr;
}

Animator::Animator(std::shared_ptr<const AnimatorControllerDef> def) : def_(std::move(def)) {
  if (!def_) return;
  triggers_.reserve(def_->triggers.size());
  for (const auto& [trigger, state] : def_->triggers)
    triggers_.push_back({trigger, def_->Find(state)});
  next_.reserve(def_->states.size());
  // One entry per state, in the order of the controller's states, because Advance finds a follower
  // by the ended state's index.
  for (const auto& s : def_->states) next_.push_back(s.next.empty() ? nullptr : def_->Find(s.next));
}

Animator::~Animator() {
  if (registry_) registry_->Remove(this);
}

void Animator::Awake() {
  registry_ = &Engine::Current().animators();
  // A state entered before Awake is kept rather than replaced by the default; it only needs
  // listing, which Enter could not do without a registry.
  if (!state_ && def_)
    Enter(def_->Find(def_->defaultState));
  else
    registry_->Watch(this);
}

void Animator::OnDestroy() {
  if (registry_) registry_->Remove(this);
  registry_ = nullptr;
}

void Animator::Enter(const AnimatorState* state) {
  state_ = state;
  finished_ = false;
  stateLength_ = state ? state->duration / speed_ : 0;
  stateStart_ = registry_ ? registry_->time().time() : 0;
  if (registry_) registry_->Watch(this);
}

void Animator::SetTrigger(std::string_view trigger) {
  // Noted before the lookup, so a trigger the controller does not know is still reported.
  Remember(trigger);
  for (const Trigger& t : triggers_)
    if (t.name == trigger) {
      if (t.state) Enter(t.state);
      return;
    }
}

void Animator::Remember(std::string_view trigger) {
  if (registry_ && !registry_->keepsFired()) return;
  if (firedCount_ == kFiredKept) {
    fired_[firedHead_].assign(trigger);  // the oldest gives way
    firedHead_ = (firedHead_ + 1) % kFiredKept;
    return;
  }
  // Slots outlive a take, so the list grows only when the ring reaches a slot never used. Once
  // eight are held, the next trigger overwrites slot 0 and the head moves to 1.
  const size_t at = (firedHead_ + firedCount_) % kFiredKept;
  if (at == fired_.size())
    fired_.emplace_back(trigger);
  else
    fired_[at].assign(trigger);
  ++firedCount_;
}

void Animator::Play(std::string_view state) {
  if (!def_) return;
  if (const AnimatorState* s = def_->Find(state)) Enter(s);
}

void Animator::SetInteger(std::string_view name, int value) {
  for (auto& [n, v] : ints_)
    if (n == name) {
      v = value;
      return;
    }
  ints_.emplace_back(std::string(name), value);
}

int Animator::GetInteger(std::string_view name) const {
  for (const auto& [n, v] : ints_)
    if (n == name) return v;
  return 0;
}

double Animator::normalizedTime() const {
  if (!state_ || state_->duration <= 0 || !registry_) return 1;
  // A 2-second state entered at speed 2 lasts 1 second; 1.25 seconds in, it gives 0.25 when
  // looping and 1 otherwise.
  const double t = (registry_->time().time() - stateStart_) / stateLength_;
  return state_->loop ? t - std::floor(t) : std::min(t, 1.0);
}

void Animator::Advance(double now, HandlerRegistry& handlers) {
  auto end = EndTime();
  if (!end || now + kTimeEpsilon < *end) return;
  // An overdue state on an inactive object waits, and ends on the first advance after the object
  // is active again.
  if (!gameObject().activeInHierarchy()) return;
  const AnimatorState* ended = state_;
  // Leave the state before the event runs: the event may enter another state itself.
  const AnimatorState* follower = next_[static_cast<size_t>(ended - def_->states.data())];
  if (follower)
    Enter(follower);
  else
    finished_ = true;  // stays on its last pose
  if (!ended->endEvent.empty()) handlers.CallOn(gameObject(), ended->endEvent);
}

std::vector<std::string> Animator::TakeFiredTriggers() {
  std::vector<std::string> out;
  out.reserve(firedCount_);
  for (size_t i = 0; i < firedCount_; ++i)
    out.push_back(std::move(fired_[(firedHead_ + i) % kFiredKept]));
  firedHead_ = 0;
  firedCount_ = 0;
  return out;
}

void Animators::Watch(Animator* a) {
  if (a->listed_ || !a->EndTime()) return;
  a->listed_ = true;
  list_.push_back(a);
}

void Animators::Remove(Animator* a) {
  a->listed_ = false;
  // Erasing here would shift later entries under AdvanceAll's index; it sweeps out the nulls when
  // its loop is done.
  if (advancing_)
    std::replace(list_.begin(), list_.end(), a, static_cast<Animator*>(nullptr));
  else
    std::erase(list_, a);
}

void Animators::AdvanceAll(HandlerRegistry& handlers) {
  const double now = time_.time();
  // Index loop: events may create or destroy animators.
  advancing_ = true;
  // The size is read again each round, so an animator listed by an event is visited in this same
  // pass.
  for (size_t i = 0; i < list_.size(); ++i) {
    Animator* a = list_[i];
    if (!a || a->gameObject().destroyed()) continue;
    if (a->EndTime()) a->Advance(now, handlers);
    // Still poses and looping states need no frame-by-frame attention.
    if (list_[i] == a && !a->EndTime()) {
      // Cleared so that a later Enter can list the animator again.
      a->listed_ = false;
      list_[i] = nullptr;
    }
  }
  advancing_ = false;
  std::erase(list_, nullptr);
}

void Animators::OfferDeadlines(Earliest& e) const {
  for (const Animator* a : list_) {
    // Inactive objects offer no deadline, since Advance would not end their state.
    if (!a || a->gameObject().destroyed() || !a->gameObject().activeInHierarchy()) continue;
    if (auto end = a->EndTime()) e.Offer(*end);
  }
}

}  // namespace platform
