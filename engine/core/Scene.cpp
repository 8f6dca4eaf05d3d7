/*
 * Moves root objects into and out of a scene's owning list; a newly created object and a
 * ready-built tree enter by the same path.
 */
#include "engine/core/Scene.h"

#include <algorithm>

namespace engine {

Object& Scene::CreateObject(std::string name) { return AddRoot(std::make_unique<Object>(std::move(name))); }

Object& Scene::AddRoot(std::unique_ptr<Object> root) {
  Object& ref = *root;
  ref.scene_ = this;
  roots_.push_back(std::move(root));
  ref.RefreshActiveInHierarchy(true);
  return ref;
}

Object* Scene::FindRoot(const std::string& name) const {
  for (const auto& r : roots_)
    if (r->name() == name) return r.get();
  return nullptr;
}

std::unique_ptr<Object> Scene::TakeRoot(Object& root) {
  auto it = std::find_if(roots_.begin(), roots_.end(), [&](const auto& p) { return p.get() == &root; });
  if (it == roots_.end()) return nullptr;
  std::unique_ptr<Object> out = std::move(*it);
  // The move left a null entry, which must go before FindRoot next walks the list and dereferences
  // it.
  roots_.erase(it);
  return out;
}

}  // namespace engine
