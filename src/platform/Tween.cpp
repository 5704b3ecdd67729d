// Position tweens advanced once per frame on game time.
#include "platform/Tween.h"

#include <algorithm>
#include <numbers>

#include "platform/SceneManager.h"
#include "platform/Time.h"

namespace platform {

float Evaluate(Ease ease, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  constexpr float pi = std::numbers::pi_v<float>;
  switch (ease) {
    case Ease::SineIn:
      return 1.0f - std::cos(t * pi / 2.0f);
    case Ease::SineInOut:
      return (1.0f - std::cos(pi * t)) / 2.0f;
    case Ease::Linear:
      break;
  }
  return t;
}

uint64_t Tweens::Start(GameObject& target, TweenParams&& params) {
  const ObjectRef ref = target.ref();
  if (!params.key.empty()) {
    for (size_t i = 0; i < order_.size();) {
      const Active& a = *order_[i];
      const size_t before = order_.size();
      if (a.state == State::Running && a.target == ref && a.params.key == params.key) End(i);
      // An entry ended at once has left the list: the next one is now at the same index.
      if (order_.size() == before) ++i;
    }
  }
  Active* a;
  if (!free_.empty()) {
    a = free_.back();
    free_.pop_back();
  } else {
    slots_.push_back(std::make_unique<Active>());
    a = slots_.back().get();
  }
  a->id = nextId_++;
  a->target = ref;
  a->start = time_.time();
  a->end = a->start + params.duration;
  a->state = State::Running;
  // A free slot holds no callbacks and no owner: swapping hands the caller's over and
  // leaves `params` empty, as a move would.
  TweenParams& p = a->params;
  p.key = std::move(params.key);
  p.from = params.from;
  p.to = params.to;
  p.duration = params.duration;
  p.ease = params.ease;
  p.space = params.space;
  p.onUpdate.swap(params.onUpdate);
  p.onComplete.swap(params.onComplete);
  p.keepAlive.swap(params.keepAlive);
  order_.push_back(a);
  return a->id;
}

void Tweens::Cancel(uint64_t id) {
  for (size_t i = 0; i < order_.size(); ++i)
    if (order_[i]->id == id && order_[i]->state == State::Running) {
      End(i);
      return;
    }
}

inline void Tweens::Release(Active* a) {
  a->state = State::Free;
  a->id = 0;
  a->params.keepAlive.reset();
  a->params.onComplete = nullptr;
  a->params.onUpdate = nullptr;
  free_.push_back(a);
}

void Tweens::End(size_t index) {
  Active* a = order_[index];
  if (advancing_ && index < passCount_) {
    a->state = State::Ended;
    return;
  }
  order_.erase(order_.begin() + static_cast<std::ptrdiff_t>(index));
  Release(a);
}

void Tweens::AdvanceAll() {
  const double now = time_.time();
  // The pass covers the tweens running when the frame began; callbacks may start new ones
  // (appended, they begin with the next frame) or end any.
  const size_t count = order_.size();
  passCount_ = count;
  advancing_ = true;
  for (size_t i = 0; i < count; ++i) {
    Active& a = *order_[i];
    if (a.state != State::Running) continue;
    GameObject* obj = scenes_.Resolve(a.target);
    if (!obj) {
      a.state = State::Ended;
      continue;
    }
    const double elapsed = now - a.start;
    const bool finished = a.params.duration <= 0 || elapsed + kTimeEpsilon >= a.params.duration;
    const Vec2 from = a.params.from;
    const Vec2 to = a.params.to;
    Vec2 value = to;  // a finished tween lands exactly on its end, without easing
    if (!finished) {
      const float k = Evaluate(a.params.ease, static_cast<float>(elapsed / a.params.duration));
      value = {from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k};
    }
    if (a.params.space == TweenSpace::World) {
      obj->SetPosition({value.x, value.y, 0});
    } else if (a.params.space == TweenSpace::Local) {
      obj->SetLocalPosition({value.x, value.y, obj->localPosition().z});
    }
    if (a.params.onUpdate) {
      a.params.onUpdate(value);
      if (a.state != State::Running) continue;  // ended by its own update
    }
    if (!finished) continue;
    a.state = State::Ended;
    auto complete = std::move(a.params.onComplete);
    if (complete && scenes_.Alive(obj->ref())) complete();
  }
  advancing_ = false;
  // Survivors keep their order, followed by the tweens started during this frame.
  size_t kept = 0;
  for (size_t i = 0; i < order_.size(); ++i) {
    Active* a = order_[i];
    if (a->state == State::Running)
      order_[kept++] = a;
    else
      Release(a);
  }
  order_.erase(order_.begin() + static_cast<std::ptrdiff_t>(kept), order_.end());
  passCount_ = 0;
}

void Tweens::OfferDeadlines(Earliest& e) const {
  for (const Active* a : order_)
    if (scenes_.Alive(a->target)) e.Offer(a->end);
}

size_t Tweens::activeCount() const {
  size_t n = 0;
  for (const Active* a : order_)
    if (scenes_.Alive(a->target)) ++n;
  return n;
}

bool Tweens::Running(const GameObject& target, std::string_view key) const {
  for (const Active* a : order_)
    if (a->state == State::Running && a->target == target.ref() && a->params.key == key)
      return true;
  return false;
}

}  // namespace platform
