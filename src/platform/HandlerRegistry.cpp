// Lookup and dispatch of named entry points.
#include "platform/HandlerRegistry.h"

#include "platform/GameObject.h"
#include "platform/SceneManager.h"

namespace platform {

// Maps qualified names to callables and runs them on a component whose class name is the part
// before the dot. CallOn searches one object's components and CallInScene asks the SceneManager;
// both end in Call, which decides whether a missing component is acceptable. Registering a name
// again replaces its entry.
void HandlerRegistry::Register(std::string qualifiedName, Handler handler, bool classWide,
                               HandlerArg arg) {
  handlers_[std::move(qualifiedName)] = {std::move(handler), classWide, arg};
}

bool HandlerRegistry::Has(std::string_view qualifiedName) const {
  return handlers_.find(qualifiedName) != handlers_.end();
}

bool HandlerRegistry::IsClassWide(std::string_view qualifiedName) const {
  auto it = handlers_.find(qualifiedName);
  return it != handlers_.end() && it->second.classWide;
}

HandlerArg HandlerRegistry::ArgOf(std::string_view qualifiedName) const {
  auto it = handlers_.find(qualifiedName);
  // None is also the answer for a known handler without an argument; Has tells the two apart.
  return it == handlers_.end() ? HandlerArg::None : it->second.arg;
}

std::string_view HandlerRegistry::ClassOf(std::string_view qualifiedName) {
  // "DiceController.SetDice" gives "DiceController"; a name without a dot gives an empty class.
  // The result views the caller's text and must not outlive it.
  const auto dot = qualifiedName.find('.');
  return dot == std::string_view::npos ? std::string_view{} : qualifiedName.substr(0, dot);
}

bool HandlerRegistry::CallOn(GameObject& object, std::string_view qualifiedName,
                             const std::string& arg) {
  auto it = handlers_.find(qualifiedName);
  if (it == handlers_.end()) return false;
  const std::string_view cls = ClassOf(qualifiedName);
  Component* self = nullptr;
  // The first match wins when an object carries several components of the class; with no match
  // self stays null and Call decides.
  for (const auto& c : object.components())
    if (c->ClassName() == cls) {
      self = c.get();
      break;
    }
  return Call(it->second, self, arg);
}

bool HandlerRegistry::CallInScene(SceneManager& scenes, std::string_view qualifiedName,
                                  const std::string& arg) {
  auto it = handlers_.find(qualifiedName);
  if (it == handlers_.end()) return false;
  return Call(it->second, scenes.FindComponentByClass(ClassOf(qualifiedName)), arg);
}

bool HandlerRegistry::Call(const Entry& entry, Component* self, const std::string& arg) {
  if (!self && !entry.classWide) return false;
  // Copy: the handler may re-register entries while it runs.
  Handler h = entry.handler;
  h(self, arg);
  return true;
}

}  // namespace platform
