#pragma once
// An object in a scene: name, active state, tag, layer, transform, children and components.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/CachedCast.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace engine {

class Component;
class Scene;

class Object : public Lifetime {
 public:
  explicit Object(std::string name = "Object");
  ~Object() override;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(const std::string& tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Object* parent() const { return parent_; }
  const std::vector<std::unique_ptr<Object>>& children() const { return children_; }

  // The scene this object belongs to (its root's scene).
  Scene* scene() const;
  // Marked for destruction at the end of this frame.
  bool destroyPending() const { return destroyPending_; }

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    AttachComponent(std::move(owned));
    return ref;
  }
  // Adds an already built component (documents build components by type name).
  Component& AttachComponent(std::unique_ptr<Component> component);

  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = CachedCast<T>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (auto* t = CachedCast<T>(c.get())) out.push_back(t);
    return out;
  }
  template <class T>
  T& GetOrAddComponent() {
    if (T* t = GetComponent<T>()) return *t;
    return AddComponent<T>();
  }
  // First component of type T on this object or its descendants, depth first.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const auto& child : children_)
      if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_)
      if (auto* t = CachedCast<T>(c.get())) out.push_back(t);
    for (const auto& child : children_) child->GetComponentsInChildren<T>(out, includeInactive);
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Takes a detached tree as the last child; its active objects wake when this one is active.
  Object& AdoptChild(std::unique_ptr<Object> child);
  // Detaches the child at `index` into a tree of its own (it leaves the active hierarchy).
  std::unique_ptr<Object> ReleaseChild(std::size_t index);

  // Depth-first search by exact name, this object included.
  Object* FindDeep(const std::string& name);
  // A direct or nested child by a path of names separated by '/'.
  Object* FindPath(const std::string& path);

 private:
  friend class Transform;
  friend class Scene;
  friend class App;
  friend class Component;

  void RefreshActiveInHierarchy(bool parentActive);
  void DetachFromParent(std::unique_ptr<Object>& out);

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;  // true once placed in a scene while active
  bool destroyPending_ = false;
  Transform transform_;
  Object* parent_ = nullptr;
  Scene* scene_ = nullptr;  // set on roots only
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
