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

uint64_t Tweens::Start(GameObject& target, TweenParams params) {
  if (!params.key.empty()) {
    const ObjectRef ref = target.ref();
    auto same = [&](const Active& a) {
      return a.id != 0 && a.target == ref && a.params.key == params.key;
    };
    std::erase_if(active_, same);
    if (advancing_)
      for (const auto* list : {&processing_, &kept_})
        for (const auto& a : *list)
          if (same(a)) cancelled_.push_back(a.id);
  }
  const uint64_t id = nextId_++;
  active_.push_back({id, target.ref(), time_.time(), std::move(params)});
  return id;
}

void Tweens::Cancel(uint64_t id) {
  std::erase_if(active_, [id](const Active& a) { return a.id == id; });
  if (advancing_) cancelled_.push_back(id);
}

void Tweens::Advance() {
  const double now = time_.time();
  // The tweens of this frame are taken out of the list; callbacks may start new ones (they
  // begin with the next frame) or cancel any, which `cancelled_` records meanwhile.
  processing_.swap(active_);
  advancing_ = true;
  for (size_t i = 0; i < processing_.size(); ++i) {
    Active& a = processing_[i];
    if (IsCancelled(a.id)) continue;
    GameObject* obj = scenes_.Resolve(a.target);
    if (!obj) continue;
    const double elapsed = now - a.start;
    const bool finished = a.params.duration <= 0 || elapsed + kTimeEpsilon >= a.params.duration;
    const float t = finished ? 1.0f : static_cast<float>(elapsed / a.params.duration);
    const Vec2 from = a.params.from;
    const Vec2 to = a.params.to;
    const float k = Evaluate(a.params.ease, t);
    const Vec2 value =
        finished ? to : Vec2{from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k};
    if (a.params.space == TweenSpace::World) {
      obj->SetPosition({value.x, value.y, 0});
    } else if (a.params.space == TweenSpace::Local) {
      obj->SetLocalPosition({value.x, value.y, obj->localPosition().z});
    }
    if (a.params.onUpdate) a.params.onUpdate(value);
    if (IsCancelled(a.id)) continue;
    if (!finished) {
      kept_.push_back(std::move(a));
      continue;
    }
    auto complete = std::move(a.params.onComplete);
    a.id = 0;
    if (complete && scenes_.Alive(obj->ref())) complete();
  }
  advancing_ = false;
  std::erase_if(kept_, [this](const Active& a) { return IsCancelled(a.id); });
  // Survivors first, then the tweens started during this frame.
  for (auto& started : active_)
    if (!IsCancelled(started.id)) kept_.push_back(std::move(started));
  active_.swap(kept_);
  kept_.clear();
  processing_.clear();
  cancelled_.clear();
}

bool Tweens::IsCancelled(uint64_t id) const {
  return !cancelled_.empty() &&
         std::find(cancelled_.begin(), cancelled_.end(), id) != cancelled_.end();
}

std::optional<double> Tweens::NextDeadline() const {
  std::optional<double> best;
  for (const auto& a : active_) {
    if (!scenes_.Alive(a.target)) continue;
    const double end = a.start + a.params.duration;
    if (!best || end < *best) best = end;
  }
  return best;
}

size_t Tweens::activeCount() const {
  size_t n = 0;
  for (const auto& a : active_)
    if (scenes_.Alive(a.target)) ++n;
  return n;
}

}  // namespace platform
