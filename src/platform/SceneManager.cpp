// Scene loading, object ownership and lookups, and the start and update passes.
#include "platform/SceneManager.h"

#include <algorithm>
#include <iterator>

namespace platform {

// Destruction has two steps: DestroyRecursive marks an object, runs its hooks and retires its
// slot, and FreeDestroyed later releases the memory, so the passes can go on reading raw pointers
// until then. While building_ is set nothing wakes; LoadScene and Instantiate wake the finished
// objects afterwards. Awaken runs Awake and queues the object in pendingStart_, StartAll runs
// Start, and only started components of shown objects get updates and back keys.
SceneManager::SceneManager() = default;

SceneManager::~SceneManager() { DestroyAll(); }

// The lists of raw component pointers are emptied before the objects that own the components.
// slots_ stays, with its raised generations, so references handed out earlier still resolve to
// nothing.
void SceneManager::DestroyAll() {
  // Destruction hooks still run, in creation order, so components can let go of
  // process-wide references to themselves.
  for (size_t i = 0; i < objects_.size(); ++i)
    if (!objects_[i]->destroyed_ && !objects_[i]->parent_) DestroyRecursive(*objects_[i]);
  updaters_.clear();
  backKeyListeners_.clear();
  listeners_.clear();
  pendingStart_.clear();
  objects_.clear();
  byName_.clear();
  ++firstByNameStamp_;
  destroyedCount_ = 0;
}

void SceneManager::RegisterScene(std::string name, Builder builder) {
  builders_[std::move(name)] = std::move(builder);
}

bool SceneManager::HasScene(std::string_view name) const {
  return builders_.find(name) != builders_.end();
}

void SceneManager::RegisterTemplate(std::string name, TemplateBuilder builder) {
  templates_[std::move(name)] = std::move(builder);
}

bool SceneManager::LoadScene(std::string_view name) {
  auto it = builders_.find(name);
  if (it == builders_.end()) return false;
  // Take the builder by value: a builder may be replaced while it runs.
  Builder builder = it->second;
  // Children are skipped because destroying their root reaches them; a kept root therefore saves
  // its whole tree.
  for (size_t i = 0; i < objects_.size(); ++i) {
    GameObject& o = *objects_[i];
    if (!o.destroyed_ && !o.parent_ && !o.kept_) DestroyRecursive(o);
  }
  const std::string previous = active_;
  active_ = std::string(name);

  const size_t firstNew = objects_.size();
  building_ = true;
  builder(*this);
  building_ = false;
  // Wake the new scene's shown objects in creation order, once the whole scene exists,
  // so that lookups made while waking find every object.
  for (size_t i = firstNew; i < objects_.size(); ++i) {
    GameObject& o = *objects_[i];
    if (!o.destroyed_ && o.activeInHierarchy()) Awaken(o);
  }
  // A copy, so a listener may register another during the calls; the newcomer first hears of the
  // next change. Each owner is checked just before its call, as an earlier listener may have
  // destroyed it.
  auto listeners = listeners_;
  for (auto& l : listeners)
    if (Alive(l.owner)) l.fn(previous, active_);
  StartPending();
  if (!inFrame_) CollectDestroyed();
  // A scene is built once and then mostly stands: many matches held side by side keep none
  // of the room their lists grew into.
  objects_.shrink_to_fit();
  slots_.shrink_to_fit();
  byName_.shrink_to_fit();
  pendingStart_.shrink_to_fit();
  return true;
}

void SceneManager::OnActiveSceneChanged(const GameObject& owner, SceneChanged listener) {
  listeners_.push_back({owner.ref(), std::move(listener)});
}

GameObject& SceneManager::Create(std::string name, Tag tag, GameObject* parent) {
  auto object = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name), tag));
  GameObject& o = *object;
  uint32_t slot;
  if (!freeSlots_.empty()) {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    slot = static_cast<uint32_t>(slots_.size());
    slots_.push_back({});
  }
  // A reused slot keeps the generation raised at destruction: once the object of {3, 0} is
  // destroyed, the next one in slot 3 gets {3, 1}, and the old reference no longer matches.
  slots_[slot].object = &o;
  o.ref_ = {slot, slots_[slot].generation};
  // Must be set before Name, which sorts objects of equal name by serial.
  o.serial_ = nextSerial_++;
  objects_.push_back(std::move(object));
  Name(o);
  if (parent) o.SetParent(parent);
  return o;
}

GameObject* SceneManager::Instantiate(std::string_view templateName) {
  auto it = templates_.find(templateName);
  if (it == templates_.end()) return nullptr;
  const size_t firstNew = objects_.size();
  // Inside a scene build or another template the flag stays set on return, and the outer caller
  // does the waking once everything exists.
  const bool wasBuilding = building_;
  building_ = true;
  GameObject* root = it->second(*this);
  building_ = wasBuilding;
  if (!building_)
    for (size_t i = firstNew; i < objects_.size(); ++i) {
      GameObject& o = *objects_[i];
      if (!o.destroyed_ && o.activeInHierarchy()) Awaken(o);
    }
  return root;
}

void SceneManager::Destroy(GameObject& object) {
  if (object.destroyed_) return;
  if (object.parent_) {
    auto& siblings = object.parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), &object), siblings.end());
    object.parent_ = nullptr;
  }
  DestroyRecursive(object);
}

// Runs the hooks of a parent before those of its children. Marking the object before its hooks
// makes a repeated call from one of them return at once; its reference still resolves while they
// run.
void SceneManager::DestroyRecursive(GameObject& object) {
  if (object.destroyed_) return;
  Unname(object);
  object.destroyed_ = true;
  ++destroyedCount_;
  for (auto& c : object.components_)
    if (c->awoken_) c->OnDestroy();
  // Looked up only after the hooks, because a hook that creates objects can grow slots_ and move
  // its elements.
  Slot& slot = slots_[object.ref_.slot];
  slot.object = nullptr;
  ++slot.generation;
  freeSlots_.push_back(object.ref_.slot);
  for (GameObject* child : object.children_) DestroyRecursive(*child);
}

// The mark goes on the topmost ancestor, as LoadScene reads it only on objects without a parent.
void SceneManager::KeepAcrossLoads(GameObject& object) {
  GameObject* root = &object;
  while (root->parent_) root = root->parent_;
  root->kept_ = true;
}

// A miss is remembered too, as a null object; it holds until the stamp moves on, which Name sees
// to when a new name appears.
GameObject* SceneManager::FindAndRemember(std::string_view name, FoundName& slot) const {
  const auto at =
      std::lower_bound(byName_.begin(), byName_.end(), name,
                       [](const Named& n, std::string_view key) { return n.name < key; });
  GameObject* object = at != byName_.end() && at->name == name ? at->object : nullptr;
  slot.name.assign(name);
  slot.object = object;
  slot.stamp = firstByNameStamp_;
  return object;
}

// With an object called Coin of serial 4 in the index, adding one of serial 9 leaves the stamp
// alone, but renaming serial 2 to Coin puts it in front, so the stamp moves and Find searches
// again.
void SceneManager::Name(GameObject& object) {
  const Named named{object.name_, &object};
  const auto at = std::lower_bound(byName_.begin(), byName_.end(), named, Before);
  // The first of its name (the answer of Find) changes.
  if (at == byName_.begin() || std::prev(at)->name != named.name) ++firstByNameStamp_;
  byName_.insert(at, named);
}

void SceneManager::Unname(GameObject& object) {
  const Named named{object.name_, &object};
  const auto at = std::lower_bound(byName_.begin(), byName_.end(), named, Before);
  if (at == byName_.end() || at->object != &object) return;
  if (at == byName_.begin() || std::prev(at)->name != named.name) ++firstByNameStamp_;
  byName_.erase(at);
}

void SceneManager::Rename(GameObject& object, std::string name) {
  // The index holds a view into name_, so the entry must go before the text is replaced.
  if (!object.destroyed_) Unname(object);
  object.name_ = std::move(name);
  // Creation order holds: an object renamed late still comes after older ones.
  if (!object.destroyed_) Name(object);
}

std::vector<GameObject*> SceneManager::FindAllWithTag(Tag tag) const {
  std::vector<GameObject*> out;
  for (const auto& o : objects_)
    if (!o->destroyed_ && o->tag_ == tag) out.push_back(o.get());
  return out;
}

Component* SceneManager::FindComponentByClass(std::string_view className) const {
  for (const auto& o : objects_) {
    if (o->destroyed_) continue;
    for (const auto& c : o->components_)
      if (c->ClassName() == className) return c.get();
  }
  return nullptr;
}

std::vector<GameObject*> SceneManager::AllObjects() const {
  std::vector<GameObject*> out;
  out.reserve(objects_.size());
  for (const auto& o : objects_)
    if (!o->destroyed_) out.push_back(o.get());
  return out;
}

void SceneManager::Awaken(GameObject& object) {
  bool needsStart = false;
  // Index loop: Awake may attach further components.
  for (size_t i = 0; i < object.components_.size() && !object.destroyed_; ++i) {
    Component& c = *object.components_[i];
    if (!c.awoken_) {
      c.awoken_ = true;
      c.Awake();
    }
    if (!c.started_) needsStart = true;
  }
  if (needsStart && !object.destroyed_) pendingStart_.push_back(object.ref_);
}

void SceneManager::ObjectActivated(GameObject& object) {
  if (building_) return;
  Awaken(object);
  for (size_t i = 0; i < object.children_.size(); ++i) {
    GameObject* child = object.children_[i];
    if (child->active_) ObjectActivated(*child);
  }
}

// Components sign up even while hidden or asleep, since the passes filter at call time. Queuing an
// object twice for its start does no harm: StartAll skips started components.
void SceneManager::ComponentAttached(GameObject& object, Component& component) {
  if (component.wantsUpdate_) updaters_.push_back(&component);
  if (component.wantsBackKey_) backKeyListeners_.push_back(&component);
  if (!building_ && object.activeInHierarchy()) {
    component.awoken_ = true;
    component.Awake();
    pendingStart_.push_back(object.ref_);
  }
}

void SceneManager::StartAll() {
  // Objects woken while starting are started in the same pass.
  for (size_t i = 0; i < pendingStart_.size(); ++i) {
    GameObject* o = Resolve(pendingStart_[i]);
    if (!o || !o->activeInHierarchy()) continue;  // started when next shown
    for (size_t k = 0; k < o->components_.size() && !o->destroyed_; ++k) {
      Component& c = *o->components_[k];
      if (c.awoken_ && !c.started_) {
        // Set before the call, since a Start that loads a scene runs this pass again from the
        // front.
        c.started_ = true;
        c.Start();
      }
    }
  }
  pendingStart_.clear();
}

void SceneManager::UpdateEach() {
  for (size_t i = 0; i < updaters_.size(); ++i) {
    Component* c = updaters_[i];
    GameObject& o = *c->owner_;
    if (o.destroyed_ || !c->started_ || !o.activeInHierarchy()) continue;
    c->Update();
  }
}

void SceneManager::BackKeyAll() {
  // One press reaches the listeners there when it came: a scene that the press itself loads
  // (the back key going back a screen) sees its first back key at the next press.
  const size_t listening = backKeyListeners_.size();
  for (size_t i = 0; i < listening; ++i) {
    Component* c = backKeyListeners_[i];
    GameObject& o = *c->owner_;
    if (o.destroyed_ || !c->started_ || !o.activeInHierarchy()) continue;
    c->OnBackKey();
  }
}

// The component lists are pruned while the owners still exist, because the tests read destroyed_
// through the component. Objects go last, and the remaining ones keep their creation order.
void SceneManager::FreeDestroyed() {
  std::erase_if(updaters_, [](Component* c) { return c->owner_->destroyed_; });
  std::erase_if(backKeyListeners_, [](Component* c) { return c->owner_->destroyed_; });
  std::erase_if(listeners_, [this](const Listener& l) { return !Alive(l.owner); });
  std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->destroyed_; });
  destroyedCount_ = 0;
}

}  // namespace platform
