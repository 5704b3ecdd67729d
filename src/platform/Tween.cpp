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
    std::erase_if(active_, [&](const Active& a) {
      return a.target == ref && a.params.key == params.key;
    });
  }
  const uint64_t id = nextId_++;
  active_.push_back({id, target.ref(), time_.time(), std::move(params)});
  return id;
}

void Tweens::Cancel(uint64_t id) {
  std::erase_if(active_, [id](const Active& a) { return a.id == id; });
}

void Tweens::Advance() {
  const double now = time_.time();
  // Tweens started by completion callbacks begin with the next frame.
  std::vector<uint64_t> ids;
  ids.reserve(active_.size());
  for (const auto& a : active_) ids.push_back(a.id);
  for (uint64_t id : ids) {
    auto it = std::find_if(active_.begin(), active_.end(),
                           [id](const Active& a) { return a.id == id; });
    if (it == active_.end()) continue;
    GameObject* obj = scenes_.Resolve(it->target);
    if (!obj) {
      active_.erase(it);
      continue;
    }
    const double elapsed = now - it->start;
    const bool finished = it->params.duration <= 0 || elapsed + kTimeEpsilon >= it->params.duration;
    const float t = finished ? 1.0f : static_cast<float>(elapsed / it->params.duration);
    const Vec2 from = it->params.from;
    const Vec2 to = it->params.to;
    const float k = Evaluate(it->params.ease, t);
    const Vec2 value = finished ? to : Vec2{from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k};
    if (it->params.space == TweenSpace::World) {
      obj->SetPosition({value.x, value.y, 0});
    } else if (it->params.space == TweenSpace::Local) {
      obj->SetLocalPosition({value.x, value.y, obj->localPosition().z});
    }
    if (it->params.onUpdate) {
      auto update = it->params.onUpdate;
      update(value);
    }
    if (!finished) continue;
    it = std::find_if(active_.begin(), active_.end(), [id](const Active& a) { return a.id == id; });
    if (it == active_.end()) continue;
    auto complete = std::move(it->params.onComplete);
    active_.erase(it);
    if (complete && scenes_.Alive(obj->ref())) complete();
  }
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
