#pragma once
// Child search by name.
#include <string>
#include <vector>

#include "engine/core/Object.h"

struct Finder {
  // The object with that name under root (root included), depth first, earlier children first.
  static engine::Object* DeepFind(engine::Object& root, const std::string& name) { return root.FindDeep(name); }
  static engine::Object* DeepFind(engine::Transform& root, const std::string& name) { return root.object().FindDeep(name); }
  // Every active component of type T on root and its descendants.
  template <class T>
  static std::vector<T*> DeepFindAll(engine::Object& root) {
    std::vector<T*> out;
    root.GetComponentsInChildren<T>(out, false);
    return out;
  }
};
