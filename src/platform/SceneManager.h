// Owns every scene object: a registry of scene builders by name, loading a scene in place of
// the current one (keeping objects marked to survive loads), lookups by name and tag,
// destruction, object templates, and the start/update passes of the frame loop.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/GameObject.h"

namespace platform {

class SceneManager {
 public:
  using Builder = std::function<void(SceneManager&)>;
  using TemplateBuilder = std::function<GameObject*(SceneManager&)>;
  using SceneChanged = std::function<void(const std::string& previous, const std::string& next)>;

  SceneManager();
  ~SceneManager();
  SceneManager(const SceneManager&) = delete;
  SceneManager& operator=(const SceneManager&) = delete;

  void RegisterScene(std::string name, Builder builder);
  bool HasScene(std::string_view name) const;
  void RegisterTemplate(std::string name, TemplateBuilder builder);

  // Replaces the current scene by the named one at once: destroys every object not kept
  // across loads, builds the new scene, wakes its shown objects, notifies the listeners
  // of the scene change and starts the shown objects. Unknown names change nothing and
  // return false.
  bool LoadScene(std::string_view name);
  const std::string& activeScene() const { return active_; }
  // Listener of active-scene changes; it is dropped when its owner object is destroyed.
  void OnActiveSceneChanged(const GameObject& owner, SceneChanged listener);

  GameObject& Create(std::string name, Tag tag = {}, GameObject* parent = nullptr);
  // Creates an instance of a registered template; nothing when the name is unknown.
  GameObject* Instantiate(std::string_view templateName);
  // Destroys the object and all its children; references to them resolve to nothing.
  void Destroy(GameObject& object);
  void KeepAcrossLoads(GameObject& object);

  // First living object with this name, shown or hidden, in creation order.
  GameObject* Find(std::string_view name) const {
    FoundName& slot = found_[FoundSlot(name)];
    if (slot.stamp == firstByNameStamp_ && slot.name == name) return slot.object;
    return FindAndRemember(name, slot);
  }
  // Every living object with this tag, shown or hidden, in creation order.
  std::vector<GameObject*> FindAllWithTag(Tag tag) const;
  // First living object carrying a component of that class name (see Component::ClassName).
  Component* FindComponentByClass(std::string_view className) const;
  template <class T>
  T* FindComponent() const {
    for (const auto& o : objects_)
      if (!o->destroyed())
        if (auto* c = o->GetComponent<T>()) return c;
    return nullptr;
  }
  // Every living object in creation order (for renderers and tools).
  std::vector<GameObject*> AllObjects() const;
  GameObject* Resolve(ObjectRef ref) const {
    if (ref.slot >= slots_.size()) return nullptr;
    const Slot& s = slots_[ref.slot];
    return s.generation == ref.generation ? s.object : nullptr;
  }
  bool Alive(ObjectRef ref) const { return Resolve(ref) != nullptr; }

  // Frame passes, run by the engine.
  // Whether shown objects wait for their first Start.
  bool startPending() const { return !pendingStart_.empty(); }
  void StartPending() {
    if (!pendingStart_.empty()) StartAll();
  }
  void UpdateAll() {
    if (!updaters_.empty()) UpdateEach();
  }
  // Whether any component asked for an update every frame.
  bool hasUpdaters() const { return !updaters_.empty(); }
  // The back key went down in this frame.
  void BackKeyAll();
  // Frees destroyed objects; run at the end of every frame (and after loads made between
  // frames), when no caller can hold them any more.
  void CollectDestroyed() {
    if (destroyedCount_ != 0) FreeDestroyed();
  }
  void SetInFrame(bool inFrame) { inFrame_ = inFrame; }
  bool inFrame() const { return inFrame_; }
  // Destroys and frees every object, kept ones included.
  void DestroyAll();

 private:
  friend class GameObject;
  struct Slot {
    GameObject* object = nullptr;
    uint32_t generation = 0;
  };

  void StartAll();
  void UpdateEach();
  void FreeDestroyed();
  void ObjectActivated(GameObject& object);
  // Gives the object its new name, in the index too.
  void Rename(GameObject& object, std::string name);
  // Enters the object in the name index, or takes it out.
  void Name(GameObject& object);
  void Unname(GameObject& object);
  void ComponentAttached(GameObject& object, Component& component);
  void Awaken(GameObject& object);
  void DestroyRecursive(GameObject& object);

  std::map<std::string, Builder, std::less<>> builders_;
  std::map<std::string, TemplateBuilder, std::less<>> templates_;
  std::string active_;
  bool building_ = false;
  bool inFrame_ = false;
  uint64_t nextSerial_ = 1;
  std::vector<std::unique_ptr<GameObject>> objects_;
  // Living objects by name, and objects of one name in creation order: one sorted list of
  // views of the objects' own names, rather than a copy of each name and a list per name.
  struct Named {
    std::string_view name;
    GameObject* object;
  };
  static bool Before(const Named& a, const Named& b) {
    return a.name != b.name ? a.name < b.name : a.object->serial_ < b.object->serial_;
  }
  std::vector<Named> byName_;
  // Recent answers of Find, in a few slots picked by the name's length and end letters.
  // An answer holds while `firstByNameStamp_` is unchanged: it moves on whenever the first
  // object of some name may have changed.
  struct FoundName {
    std::string name;
    GameObject* object = nullptr;
    uint64_t stamp = 0;
  };
  static constexpr size_t kFoundSlots = 16;
  // A cheap mix of the name's length and its first and last characters, enough to keep
  // the few names a frame asks for apart.
  static size_t FoundSlot(std::string_view name) {
    const size_t n = name.size();
    if (n == 0) return 0;
    return (n * 7 + static_cast<unsigned char>(name[0]) +
            static_cast<unsigned char>(name[n - 1]) * 3) %
           kFoundSlots;
  }
  mutable std::array<FoundName, kFoundSlots> found_;
  uint64_t firstByNameStamp_ = 1;
  GameObject* FindAndRemember(std::string_view name, FoundName& slot) const;
  std::vector<Slot> slots_;
  std::vector<uint32_t> freeSlots_;
  std::vector<ObjectRef> pendingStart_;
  std::vector<Component*> updaters_;
  std::vector<Component*> backKeyListeners_;
  size_t destroyedCount_ = 0;
  struct Listener {
    ObjectRef owner;
    SceneChanged fn;
  };
  std::vector<Listener> listeners_;
};

}  // namespace platform
