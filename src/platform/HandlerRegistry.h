// Named entry points ("DiceController.SetDice") that authored content binds to buttons,
// tap areas, animation events and delayed calls, so that the window, the script runner
// and the frame loop all reach the same operations.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace platform {

class Component;
class GameObject;
class SceneManager;

class HandlerRegistry {
 public:
  // `self` is the component of the named class the call is made on; a handler registered
  // as class-wide may receive nullptr.
  using Handler = std::function<void(Component* self, const std::string& arg)>;

  HandlerRegistry() = default;
  // A copy starts with no remembered lookups: they point into the original's entries.
  HandlerRegistry(const HandlerRegistry& other) : handlers_(other.handlers_) {}
  HandlerRegistry& operator=(const HandlerRegistry& other) {
    if (this != &other) {
      handlers_ = other.handlers_;
      known_ = {};
    }
    return *this;
  }

  void Register(std::string qualifiedName, Handler handler, bool classWide = false);
  bool Has(std::string_view qualifiedName) const;
  bool IsClassWide(std::string_view qualifiedName) const;

  // Calls the handler on the component of its class carried by `object`; class-wide
  // handlers run even when the object carries none. Returns false when nothing was called.
  bool CallOn(GameObject& object, std::string_view qualifiedName, const std::string& arg = {});
  // Calls the handler on the first object of the loaded scenes carrying its class.
  bool CallInScene(SceneManager& scenes, std::string_view qualifiedName,
                   const std::string& arg = {});

  static std::string_view ClassOf(std::string_view qualifiedName);

 private:
  struct Entry {
    Handler handler;
    bool classWide = false;
  };
  // Entries are never removed and a new registration under a known name replaces the
  // handler in place, so a found entry stays valid: recent lookups are kept in a few slots
  // picked by the name's length and end letters, with the length of the class part.
  struct Known {
    std::string name;
    Entry* entry = nullptr;
    size_t classLength = 0;
  };
  static constexpr size_t kKnownSlots = 8;
  // The entry of that name with its class part, or nullptr when none is registered.
  Known* Lookup(std::string_view qualifiedName);
  // The map lookup behind Lookup when the slot holds another name: fills the slot.
  Known* LookUpAndRemember(std::string_view qualifiedName, Known& slot);
  std::map<std::string, Entry, std::less<>> handlers_;
  std::array<Known, kKnownSlots> known_;
};

}  // namespace platform
