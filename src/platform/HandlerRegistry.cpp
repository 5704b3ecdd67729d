// Lookup and dispatch of named entry points.
#include "platform/HandlerRegistry.h"

#include "platform/GameObject.h"
#include "platform/SameText.h"
#include "platform/SceneManager.h"

namespace platform {

void HandlerRegistry::Register(std::string qualifiedName, Handler handler, bool classWide) {
  handlers_[std::move(qualifiedName)] = {std::move(handler), classWide};
}

bool HandlerRegistry::Has(std::string_view qualifiedName) const {
  return handlers_.find(qualifiedName) != handlers_.end();
}

bool HandlerRegistry::IsClassWide(std::string_view qualifiedName) const {
  auto it = handlers_.find(qualifiedName);
  return it != handlers_.end() && it->second.classWide;
}

inline HandlerRegistry::Known* HandlerRegistry::Lookup(std::string_view qualifiedName) {
  Known& slot = known_[NameSlot(qualifiedName, kKnownSlots)];
  if (slot.entry && SameText(slot.name, qualifiedName)) return &slot;
  return LookUpAndRemember(qualifiedName, slot);
}

HandlerRegistry::Known* HandlerRegistry::LookUpAndRemember(std::string_view qualifiedName,
                                                           Known& slot) {
  auto it = handlers_.find(qualifiedName);
  if (it == handlers_.end()) return nullptr;
  slot.name.assign(qualifiedName);
  slot.entry = &it->second;
  slot.classLength = ClassOf(qualifiedName).size();
  return &slot;
}

std::string_view HandlerRegistry::ClassOf(std::string_view qualifiedName) {
  const auto dot = qualifiedName.find('.');
  return dot == std::string_view::npos ? std::string_view{} : qualifiedName.substr(0, dot);
}

bool HandlerRegistry::CallOn(GameObject& object, std::string_view qualifiedName,
                             const std::string& arg) {
  const Known* known = Lookup(qualifiedName);
  if (!known) return false;
  Entry& entry = *known->entry;
  const std::string_view cls = qualifiedName.substr(0, known->classLength);
  for (const auto& c : object.components())
    if (SameText(c->ClassName(), cls)) {
      // Copy: the handler may re-register entries while it runs.
      Handler h = entry.handler;
      h(c.get(), arg);
      return true;
    }
  if (!entry.classWide) return false;
  Handler h = entry.handler;
  h(nullptr, arg);
  return true;
}

bool HandlerRegistry::CallInScene(SceneManager& scenes, std::string_view qualifiedName,
                                  const std::string& arg) {
  auto it = handlers_.find(qualifiedName);
  if (it == handlers_.end()) return false;
  Component* self = scenes.FindComponentByClass(ClassOf(qualifiedName));
  if (!self && !it->second.classWide) return false;
  Handler h = it->second.handler;
  h(self, arg);
  return true;
}

}  // namespace platform
