// Hit testing and dispatch of taps.
#include "platform/Input.h"

#include <typeinfo>

#include "platform/GameObject.h"
#include "platform/HandlerRegistry.h"
#include "platform/SceneManager.h"
#include "platform/TouchAreas.h"

namespace platform {

bool Tappable::Contains(Vec2 p) const { return HitRect(*this).Contains(p); }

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
      // Choices and groups answer through their touch areas, under everything else.
      if (t->kind() == TapKind::Choice || t->kind() == TapKind::Group) continue;
      if (!t->enabled() || !t->Contains(p)) continue;
      // Later objects are drawn over earlier ones within a layer.
      if (!best || t->layer() > best->layer() ||
          (t->layer() == best->layer() && o->serial() > best->gameObject().serial()))
        best = t;
    }
  }
  if (best) return best;
  for (const ChoiceArea& c : ChoiceAreas(scenes))
    if (c.area.Contains(p)) return c.choice;
  return nullptr;
}

bool Input::Tap(SceneManager& scenes, HandlerRegistry& handlers, Vec2 p) {
  Tappable* best = TopAt(scenes, p);
  return best && best->Activate(handlers);
}

}  // namespace platform
