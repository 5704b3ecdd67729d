// Lookup and dispatch of named entry points.
#include "platform/HandlerRegistry.h"

#include "platform/GameObject.h"
#include "platform/SceneManager.h"

namespace platform {

void HandlerRegistry::Register(std::string qualifiedName, Handler handler, bool classWide,
                               HandlerArg arg) {
  // Assigning through operator[] lets a later registration under the same name replace the earlier
  // one, and Own() keeps that change out of any registry sharing the table.
  Own()[std::move(qualifiedName)] = {std::move(handler), classWide, arg};
}

void HandlerRegistry::RegisterAll(const HandlerRegistry& other) {
  if (handlers_->empty()) {
    handlers_ = other.handlers_;
    return;
  }
  // Own() comes before the loop: if the two registries share one table, this one moves to its copy
  // first, and the loop reads the old table while writing the new.
  Table& table = Own();
  for (const auto& [name, entry] : *other.handlers_) table.insert_or_assign(name, entry);
}

HandlerRegistry::Table& HandlerRegistry::Own() {
  // After a copy, an Entry pointer obtained earlier from Find still points into the old table,
  // which lives only as long as another registry holds it.
  if (handlers_.use_count() > 1) handlers_ = std::make_shared<Table>(*handlers_);
  return *handlers_;
}

const HandlerRegistry::Entry* HandlerRegistry::Find(std::string_view qualifiedName) const {
  const auto it = handlers_->find(qualifiedName);
  return it == handlers_->end() ? nullptr : &it->second;
}

bool HandlerRegistry::Has(std::string_view qualifiedName) const {
  return Find(qualifiedName) != nullptr;
}

bool HandlerRegistry::IsClassWide(std::string_view qualifiedName) const {
  const Entry* entry = Find(qualifiedName);
  return entry && entry->classWide;
}

HandlerArg HandlerRegistry::ArgOf(std::string_view qualifiedName) const {
  const Entry* entry = Find(qualifiedName);
  // None is also the answer for a registered handler that takes nothing; Has tells the two apart.
  return entry ? entry->arg : HandlerArg::None;
}

std::string_view HandlerRegistry::ClassOf(std::string_view qualifiedName) {
  // The first dot splits the name: "DiceController.SetDice" gives "DiceController", and a name
  // without a dot gives an empty view. The result points into the caller's text and must not
  // outlive it.
  const auto dot = qualifiedName.find('.');
  return dot == std::string_view::npos ? std::string_view{} : qualifiedName.substr(0, dot);
}

bool HandlerRegistry::CallOn(GameObject& object, std::string_view qualifiedName,
                             const std::string& arg) {
  const Entry* entry = Find(qualifiedName);
  if (!entry) return false;
  const std::string_view cls = ClassOf(qualifiedName);
  Component* self = nullptr;
  for (const auto& c : object.components())
    if (c->ClassName() == cls) {
      self = c.get();
      break;
    }
  return Call(*entry, self, arg);
}

bool HandlerRegistry::CallInScene(SceneManager& scenes, std::string_view qualifiedName,
                                  const std::string& arg) {
  const Entry* entry = Find(qualifiedName);
  if (!entry) return false;
  return Call(*entry, scenes.FindComponentByClass(ClassOf(qualifiedName)), arg);
}

bool HandlerRegistry::Call(const Entry& entry, Component* self, const std::string& arg) {
  // For Tappable::Activate this false is the signal to try CallInScene. A class-wide handler never
  // gives it, so it runs once, with a null `self` if need be.
  if (!self && !entry.classWide) return false;
  // Copy: the handler may re-register entries while it runs, which may replace the table.
  Handler h = entry.handler;
  h(self, arg);
  return true;
}

}  // namespace platform
