/*
 * Both overloads forward to the object's own get-or-add; given a component, they use its owning
 * object.
 */
#pragma once
// Get-or-add of a component.
#include "engine/core/Component.h"

struct UIExtension {
  template <class T>
  static T& GetOrAddComponent(engine::Object& obj) {
    return obj.GetOrAddComponent<T>();
  }
  template <class T>
  static T& GetOrAddComponent(engine::Component& onObject) {
    return onObject.object().GetOrAddComponent<T>();
  }
};
