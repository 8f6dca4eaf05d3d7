#pragma once
// Finding and calling the handlers of pointer events on objects (see EventHandlers.h).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine::ui {

// The object has an active, enabled component (not being destroyed) implementing H.
template <class H>
bool HasHandler(const Object& o) {
  for (const auto& c : o.components())
    if (c->isActiveAndEnabled() && c->IsUsable() && CachedCast<H>(c.get())) return true;
  return false;
}

// The nearest object from `start` up through its parents that handles H, or null.
template <class H>
Object* FindHandlerObject(Object* start) {
  for (Object* o = start; o; o = o->parent())
    if (HasHandler<H>(*o)) return o;
  return nullptr;
}

// Calls `call(H&)` on every component of `o` implementing H. A handler may add, remove or
// disable components meanwhile; each one is checked again before its call.
template <class H, class F>
bool Execute(Object* o, F&& call) {
  if (!o) return false;
  std::vector<Handle<Component>> targets;
  for (const auto& c : o->components())
    if (CachedCast<H>(c.get())) targets.emplace_back(c.get());
  bool any = false;
  for (auto& h : targets) {
    Component* c = h.Get();
    if (!c || !c->isActiveAndEnabled() || !c->IsUsable()) continue;
    any = true;
    call(*CachedCast<H>(c));
  }
  return any;
}

}  // namespace engine::ui
