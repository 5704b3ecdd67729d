// Scene object hierarchy, transforms and component attachment.
#include "platform/GameObject.h"

#include <algorithm>

#include "platform/SceneManager.h"

namespace platform {

// Keeps an object's place in the tree and works out its world position and scale on demand from
// its parents' local values, so moving a parent needs no update below it. Renames, activation and
// new components go on to the SceneManager. Parent and child links are plain pointers, which
// SetParent changes on both sides.
GameObject::GameObject(SceneManager& scenes, std::string name, Tag tag)
    : scenes_(&scenes), name_(std::move(name)), tag_(tag) {}

GameObject::~GameObject() = default;

void GameObject::SetName(std::string name) {
  if (name == name_) return;
  scenes_->Rename(*this, std::move(name));
}

void GameObject::SetActive(bool active) {
  if (active_ == active || destroyed_) return;
  active_ = active;
  // Under a hidden parent the object is still not shown, so nothing is reported; nor is hiding.
  if (active && activeInHierarchy()) scenes_->ObjectActivated(*this);
}

void GameObject::SetParent(GameObject* parent) {
  // The new parent must not be a descendant: walks up a looped chain would never end.
  if (parent_ == parent || parent == this) return;
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
}

Vec3 GameObject::lossyScale() const {
  Vec3 s = localScale_;
  for (const GameObject* p = parent_; p; p = p->parent_) {
    s.x *= p->localScale_.x;
    s.y *= p->localScale_.y;
    s.z *= p->localScale_.z;
  }
  return s;
}

Vec3 GameObject::position() const {
  // Each parent carries the point one frame further out: its position plus its scale
  // times the point.
  Vec3 p = localPosition_;
  // A local x of 2 under a parent at 10 with scale 3 gives 10 + 3 * 2 = 16.
  for (const GameObject* o = parent_; o; o = o->parent_) {
    const Vec3& s = o->localScale_;
    const Vec3& at = o->localPosition_;
    p = {at.x + s.x * p.x, at.y + s.y * p.y, at.z + s.z * p.z};
  }
  return p;
}

void GameObject::SetPosition(Vec3 world) {
  if (!parent_) {
    SetLocalPosition(world);
    return;
  }
  const Vec3 base = parent_->position();
  const Vec3 s = parent_->lossyScale();
  // Undoes position(): (16 - 10) / 3 = 2. With a scale of 0 every local value lands on the same
  // point, so 0 is taken instead of dividing.
  auto inv = [](float v, float b, float k) { return k != 0 ? (v - b) / k : 0.0f; };
  SetLocalPosition(
      {inv(world.x, base.x, s.x), inv(world.y, base.y, s.y), inv(world.z, base.z, s.z)});
}

void GameObject::Attach(std::unique_ptr<Component> c) {
  c->owner_ = this;
  cacheKey_ = nullptr;  // a lookup may now find the new component
  Component& ref = *c;
  components_.push_back(std::move(c));
  scenes_->ComponentAttached(*this, ref);
}

}  // namespace platform
