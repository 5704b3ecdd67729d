// Named entry points ("DiceController.SetDice") that authored content binds to buttons,
// tap areas, animation events and delayed calls, so that the window, the script runner
// and the frame loop all reach the same operations. Copies share one table until either
// registers, so every engine of a process can use the content's table without a copy of it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace platform {

class Component;
class GameObject;
class SceneManager;

// What an entry point takes after its name: nothing, "true"/"false", a whole number (which
// may be negative) or any text. Callers that read arguments from outside check them by it.
enum class HandlerArg { None, Bool, Int, Text };

class HandlerRegistry {
 public:
  // `self` is the component of the named class the call is made on; a handler registered
  // as class-wide may receive nullptr.
  using Handler = std::function<void(Component* self, const std::string& arg)>;

  void Register(std::string qualifiedName, Handler handler, bool classWide = false,
                HandlerArg arg = HandlerArg::None);
  // Registers every entry of `other`, replacing those of the same names; when this registry
  // is empty it shares `other`'s table instead, which neither copy then changes in place.
  void RegisterAll(const HandlerRegistry& other);
  bool Has(std::string_view qualifiedName) const;
  bool IsClassWide(std::string_view qualifiedName) const;
  // The argument the entry point takes; None for unknown names.
  HandlerArg ArgOf(std::string_view qualifiedName) const;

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
    HandlerArg arg = HandlerArg::None;
  };
  // Runs the entry's handler on `self`, or on nothing when it is class-wide.
  static bool Call(const Entry& entry, Component* self, const std::string& arg);
  // Looked up on every tap, animation event and delayed call: hashed by name.
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  using Table = std::unordered_map<std::string, Entry, NameHash, std::equal_to<>>;
  // The table to register into: this registry's own, copied first if another shares it.
  Table& Own();
  const Entry* Find(std::string_view qualifiedName) const;
  std::shared_ptr<Table> handlers_ = std::make_shared<Table>();
};

}  // namespace platform
