/*
 * Keeps the object tree, its active state and its cached world poses consistent while objects are
 * attached, moved and switched. Parents own their children and components, and a scene owns its
 * roots. Active changes run down the tree, waking components and telling App which became live or
 * dead. World matrices are rebuilt on demand, parents first, when a stale one is read.
 */
#include "engine/core/Object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/App.h"
#include "engine/core/Component.h"
#include "engine/core/Scene.h"

namespace engine {

Object::Object(std::string name) : name_(std::move(name)), transform_(*this) {}

Object::~Object() {
  // Children first, then components; callbacks have run already (App::DestroyImmediate).
  children_.clear();
  // Cleared by hand because automatic destruction would run in reverse declaration order,
  // components before children.
  components_.clear();
}

Scene* Object::scene() const {
  const Object* o = this;
  while (o->parent_) o = o->parent_;
  // Null for a tree that is detached from any scene.
  return o->scene_;
}

void Object::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  // A root counts as having an active parent only while in a scene, so on a detached root this
  // just records the flag.
  const bool parentActive = parent_ ? parent_->activeInHierarchy_ : scene_ != nullptr;
  RefreshActiveInHierarchy(parentActive);
}

void Object::RefreshActiveInHierarchy(bool parentActive) {
  const bool now = parentActive && activeSelf_;
  // If this flag does not change, nothing below can change either: a child switched off itself
  // stops the walk when its parent wakes.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  // Callbacks may add components; index loops see them without invalidated iterators.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component& c = *components_[i];
    if (now) {
      if (!c.awoken_) {
        // Set before the call, so a callback that toggles the object cannot run Awake twice.
        c.awoken_ = true;
        c.Awake();
      }
      // Tested after Awake, which may have disabled the component, deactivated the object or
      // already made the component live.
      if (c.enabled_ && !c.live_ && activeInHierarchy_ && App::HasCurrent()) App::Current().OnComponentLive(c);
    } else if (c.live_ && App::HasCurrent()) {
      App::Current().OnComponentDead(c);
    }
  }
  // Passes the member and not `now`, since a callback above may have changed it.
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActiveInHierarchy(activeInHierarchy_);
}

Component& Object::AttachComponent(std::unique_ptr<Component> component) {
  Component& c = *component;
  c.object_ = this;
  components_.push_back(std::move(component));
  // On an inactive object Awake waits until RefreshActiveInHierarchy first activates it.
  if (activeInHierarchy_) {
    c.awoken_ = true;
    c.Awake();
    if (c.enabled_ && !c.live_ && activeInHierarchy_ && App::HasCurrent()) App::Current().OnComponentLive(c);
  }
  return c;
}

Object& Object::AdoptChild(std::unique_ptr<Object> child) {
  Object& ref = *child;
  ref.parent_ = this;
  ref.scene_ = nullptr;
  ref.transform_.WorldPoseChanged();
  children_.push_back(std::move(child));
  // Comes last, so waking components already see their parent and place in the tree.
  ref.RefreshActiveInHierarchy(activeInHierarchy_);
  return ref;
}

std::unique_ptr<Object> Object::ReleaseChild(std::size_t index) {
  // at() throws on a bad index before anything has moved.
  std::unique_ptr<Object> child = std::move(children_.at(index));
  children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
  child->parent_ = nullptr;
  child->transform_.WorldPoseChanged();
  child->RefreshActiveInHierarchy(false);
  return child;
}

Object* Object::FindDeep(const std::string& name) {
  if (name_ == name) return this;
  for (const auto& child : children_)
    if (Object* found = child->FindDeep(name)) return found;
  return nullptr;
}

Object* Object::FindPath(const std::string& path) {
  Object* current = this;
  std::size_t start = 0;
  // The <= admits the empty part after a trailing slash. Empty parts are skipped, so "a/" finds
  // the same child as "a", and "" returns this object.
  while (current && start <= path.size()) {
    const std::size_t slash = path.find('/', start);
    const std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    if (part.size() > 1 && part[0] == '#') {
      // "#N": the child at index N (copies address children by position, names may repeat).
      std::size_t index = 0;
      try {
        index = std::stoul(part.substr(1));
      } catch (const std::exception&) {
        return nullptr;
      }
      // An index past the last child ends the search with nullptr.
      current = index < current->children_.size() ? current->children_[index].get() : nullptr;
    } else if (!part.empty()) {
      Object* next = nullptr;
      for (const auto& child : current->children_)
        if (child->name_ == part) {
          next = child.get();
          break;
        }
      current = next;
    }
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return current;
}

void Object::DetachFromParent(std::unique_ptr<Object>& out) {
  if (parent_) {
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& p) { return p.get() == this; });
    // Ownership moves out before the erase, which would otherwise destroy this object. With
    // neither parent nor scene, `out` stays empty and SetParent throws.
    out = std::move(*it);
    siblings.erase(it);
    parent_ = nullptr;
    transform_.WorldPoseChanged();
  } else if (scene_) {
    out = scene_->TakeRoot(*this);
    scene_ = nullptr;
  }
}

// ---- Transform ----

Transform* Transform::parent() const { return owner_.parent_ ? &owner_.parent_->transform_ : nullptr; }
std::size_t Transform::childCount() const { return owner_.children_.size(); }
Transform& Transform::GetChild(std::size_t index) const { return owner_.children_.at(index)->transform_; }

int Transform::GetSiblingIndex() const {
  // A detached root falls back to its own children, which never include it, so the result is 0.
  const auto& list = owner_.parent_ ? owner_.parent_->children_ : (owner_.scene_ ? owner_.scene_->roots_ : owner_.children_);
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == &owner_) return static_cast<int>(i);
  return 0;
}

void Transform::SetParent(Transform* newParent, bool keepWorldPose) {
  Object* target = newParent ? &newParent->owner_ : nullptr;
  // A null parent is a no-op only for a root already in a scene.
  if (target == owner_.parent_ && (target || owner_.scene_)) return;
  // Walks up from the new parent; a cycle would leave the tree owning itself.
  for (Object* p = target; p; p = p->parent_)
    if (p == &owner_) throw std::logic_error("SetParent: '" + owner_.name_ + "' cannot become its own descendant");
  // Pose and scene are read before detaching, because both depend on the old parent chain.
  const Vec3 worldPos = position();
  const Quat worldRot = rotation();
  Scene* oldScene = owner_.scene();
  std::unique_ptr<Object> self;
  owner_.DetachFromParent(self);
  if (!self) throw std::logic_error("SetParent: '" + owner_.name_ + "' is not in a scene or under a parent");
  if (target) {
    owner_.parent_ = target;
    target->children_.push_back(std::move(self));
  } else {
    Scene* scene = oldScene ? oldScene : &App::Current().activeScene();
    owner_.scene_ = scene;
    scene->roots_.push_back(std::move(self));
  }
  WorldPoseChanged();
  if (keepWorldPose) {
    SetPosition(worldPos);
    SetRotation(worldRot);
  }
  const bool parentActive = target ? target->activeInHierarchy_ : owner_.scene_ != nullptr;
  // Runs after the pose is settled, so callbacks see the final one. A move between two active
  // parents changes no flag and triggers no callbacks here.
  owner_.RefreshActiveInHierarchy(parentActive);
}

void Transform::ForgetChildrenWorldPose() {
  for (const auto& child : owner_.children_) child->transform_.WorldPoseChanged();
}

void Transform::RefreshWorldPose() const {
  // Every pose worked out gets a number of its own; one counter for the whole scene.
  static std::uint64_t lastSerial = 0;
  worldPoseSerial_ = ++lastSerial;
  // Scales first, then rotates, then translates: with scale 2, no rotation and position (5,0,0),
  // local (1,0,0) lands at (7,0,0).
  const Mat4 local = glm::translate(Mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                     glm::scale(Mat4(1.0f), localScale_);
  if (const Transform* p = parent())
    worldMatrix_ = p->localToWorldMatrix() * local;
  else
    worldMatrix_ = local;
  // Rotation is worked out separately on request, as the matrix mixes it with scale.
  worldRotationKnown_ = false;
  worldStale_ = false;
}

Mat4 Transform::localToWorldMatrix() const {
  if (worldStale_) RefreshWorldPose();
  return worldMatrix_;
}

Vec3 Transform::position() const {
  if (const Transform* p = parent()) return p->TransformPoint(localPosition_);
  return localPosition_;
}

Quat Transform::rotation() const {
  // The refresh clears worldRotationKnown_, so it must come before that flag is tested.
  if (worldStale_) RefreshWorldPose();
  if (!worldRotationKnown_) {
    const Transform* p = parent();
    worldRotation_ = p ? glm::normalize(p->rotation() * localRotation_) : localRotation_;
    worldRotationKnown_ = true;
  }
  return worldRotation_;
}

Vec3 Transform::lossyScale() const {
  // Multiplies axis by axis and ignores rotations in between, so it is exact only without a
  // rotated child under uneven scale.
  if (const Transform* p = parent()) return p->lossyScale() * localScale_;
  return localScale_;
}

void Transform::SetPosition(const Vec3& worldPosition) {
  if (const Transform* p = parent())
    localPosition_ = p->InverseTransformPoint(worldPosition);
  else
    localPosition_ = worldPosition;
  WorldPoseChanged();
}

void Transform::SetRotation(const Quat& worldRotation) {
  // World rotation is parent times local, so the local one is the parent's inverse times world.
  if (const Transform* p = parent())
    localRotation_ = glm::normalize(glm::inverse(p->rotation()) * worldRotation);
  else
    localRotation_ = glm::normalize(worldRotation);
  WorldPoseChanged();
}

Vec3 Transform::TransformPoint(const Vec3& local) const {
  if (worldStale_) RefreshWorldPose();
  return Vec3(worldMatrix_ * Vec4(local, 1.0f));
}

Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
  return Vec3(worldToLocalMatrix() * Vec4(world, 1.0f));
}

void Transform::RotateAround(const Vec3& point, const Vec3& axis, float degrees) {
  // The axis may have any length except zero. Turning (0,0,1) by 90 degrees about y around the
  // origin gives (1,0,0).
  const Quat q = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
  SetPosition(point + q * (position() - point));
  SetRotation(q * rotation());
}

void Transform::LookAt(const Vec3& worldTarget, const Vec3& worldUp) {
  const Vec3 dir = worldTarget - position();
  // With the target at the object's own position there is no direction, so the rotation stays.
  if (glm::length(dir) < 1e-6f) return;
  const Vec3 f = glm::normalize(dir);
  Vec3 r = glm::cross(worldUp, f);
  // Looking along worldUp leaves no sideways direction; straight up, this gives right = +z and up
  // = +x.
  if (glm::length(r) < 1e-6f) r = glm::cross(kRight, f);
  r = glm::normalize(r);
  const Vec3 u = glm::cross(f, r);
  glm::mat3 m(r, u, f);  // columns: right, up, forward
  SetRotation(glm::quat_cast(m));
}

// ---- Component ----

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // The flag is already stored, so an inactive object's component follows it at the next
  // activation.
  if (!object_ || !object_->activeInHierarchy_ || !App::HasCurrent()) return;
  if (enabled && !live_) App::Current().OnComponentLive(*this);
  if (!enabled && live_) App::Current().OnComponentDead(*this);
}

// A component not yet attached has no object and is not usable.
bool Component::IsUsable() const { return object_ && !object_->destroyPending_; }

}  // namespace engine
