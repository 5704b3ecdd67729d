// A scene object: name, tag, shown/hidden, parent and children, local and world position,
// local scale and the components attached to it. Objects are created and destroyed through
// the SceneManager, which owns them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace platform {

class SceneManager;

// A weak reference to a scene object: resolves to nothing once the object is destroyed.
struct ObjectRef {
  uint32_t slot = UINT32_MAX;
  uint32_t generation = 0;
  bool empty() const { return slot == UINT32_MAX; }
  friend bool operator==(const ObjectRef&, const ObjectRef&) = default;
};

// An object's tag: a name written in the code, which each object keeps as a view (thousands of
// matches held side by side would otherwise each hold a copy per object).
class Tag {
 public:
  constexpr Tag() = default;
  template <size_t N>
  consteval Tag(const char (&text)[N]) : text_(text, N - 1) {}
  constexpr std::string_view view() const { return text_; }
  friend bool operator==(Tag a, Tag b) { return a.text_ == b.text_; }

 private:
  std::string_view text_;
};

class GameObject {
 public:
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  const std::string& name() const { return name_; }
  void SetName(std::string name);
  std::string_view tag() const { return tag_.view(); }
  void SetTag(Tag tag) { tag_ = tag; }

  // Shown/hidden state of the object itself, and whether it and all its parents are shown.
  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (!o->active_) return false;
    return !destroyed_;
  }
  void SetActive(bool active);

  GameObject* parent() const { return parent_; }
  const std::vector<GameObject*>& children() const { return children_; }
  GameObject* child(size_t i) const { return i < children_.size() ? children_[i] : nullptr; }
  // Re-parents the object; its local position is kept (so its world position may change).
  void SetParent(GameObject* parent);

  const Vec3& localPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 p) { localPosition_ = p; }
  const Vec3& localScale() const { return localScale_; }
  void SetLocalScale(Vec3 s) { localScale_ = s; }
  // World position: the parent's world position plus the parent's world scale times the
  // local position (the engine has no rotation).
  Vec3 position() const;
  void SetPosition(Vec3 world);
  // World scale: the local scale times every ancestor's local scale.
  Vec3 lossyScale() const;

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    Attach(std::move(c));
    return ref;
  }
  // The first component of exactly the class T, else the first that derives from T. The
  // last answer is kept until a component is added: game code asks the same object for the
  // same thing many times a turn.
  template <class T>
  T* GetComponent() const {
    const char* key = typeid(T).name();
    if (cacheKey_ == key) return static_cast<T*>(cacheValue_);
    T* found = nullptr;
    // Exact type first: it is the common case and costs no walk of the class tree.
    // (Type names are unique within the program, so equal name pointers mean equal types.)
    for (const auto& c : components_) {
      const Component& component = *c;
      if (typeid(component).name() == key) {
        found = static_cast<T*>(c.get());
        break;
      }
    }
    if (!found)
      for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) {
          found = t;
          break;
        }
    cacheKey_ = key;
    cacheValue_ = found;
    return found;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  ObjectRef ref() const { return ref_; }
  // Creation order within the process; later objects are drawn and hit-tested on top.
  uint64_t serial() const { return serial_; }
  bool destroyed() const { return destroyed_; }
  bool keptAcrossLoads() const { return kept_; }
  SceneManager& scenes() const { return *scenes_; }

 private:
  friend class SceneManager;
  GameObject(SceneManager& scenes, std::string name, Tag tag);
  void Attach(std::unique_ptr<Component> c);

  SceneManager* scenes_;
  std::string name_;
  Tag tag_;
  bool active_ = true;
  bool destroyed_ = false;
  bool kept_ = false;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  Vec3 localPosition_{};
  Vec3 localScale_{1, 1, 1};
  std::vector<std::unique_ptr<Component>> components_;
  ObjectRef ref_;
  uint64_t serial_ = 0;
  mutable const char* cacheKey_ = nullptr;
  mutable Component* cacheValue_ = nullptr;
};

}  // namespace platform
