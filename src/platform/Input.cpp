// Hit testing and dispatch of taps.
#include "platform/Input.h"

#include <cmath>
#include <typeinfo>

#include "platform/GameObject.h"
#include "platform/HandlerRegistry.h"
#include "platform/SceneManager.h"

namespace platform {

bool Tappable::Contains(Vec2 p) const {
  const Vec3 c = gameObject().position();
  const Vec3 s = gameObject().lossyScale();
  const float hw = std::fabs(size_.x * s.x) / 2;
  const float hh = std::fabs(size_.y * s.y) / 2;
  return p.x >= c.x - hw && p.x <= c.x + hw && p.y >= c.y - hh && p.y <= c.y + hh;
}

bool Tappable::Activate(HandlerRegistry& handlers) {
  GameObject& object = gameObject();
  if (!enabled_ || !object.activeInHierarchy()) return false;
  // A menu's button calls its screen, which sits on another object: when the button's own
  // object carries nothing of the handler's class, the loaded scenes' one is called.
  if (!handlers.CallOn(object, handler_, arg_))
    handlers.CallInScene(object.scenes(), handler_, arg_);
  return true;
}

Tappable* Input::TopAt(SceneManager& scenes, Vec2 p) {
  Tappable* best = nullptr;
  for (GameObject* o : scenes.AllObjects()) {
    if (!o->activeInHierarchy()) continue;
    for (Tappable* t : o->GetComponents<Tappable>()) {
      if (!t->enabled() || !t->Contains(p)) continue;
      // Later objects are drawn over earlier ones within a layer.
      if (!best || t->layer() > best->layer() ||
          (t->layer() == best->layer() && o->serial() > best->gameObject().serial()))
        best = t;
    }
  }
  return best;
}

bool Input::Tap(SceneManager& scenes, HandlerRegistry& handlers, Vec2 p) {
  Tappable* best = TopAt(scenes, p);
  return best && best->Activate(handlers);
}

}  // namespace platform
