#pragma once
// The object spawner of the test scenes: copies an object at the scene root when a developer
// asks for it (a test scene's button, or code).
#include "engine/core/Component.h"

class Test : public engine::Component {
 public:
  const char* TypeName() const override { return "Test"; }

  // A copy of `go` at the root of the active scene, at the same world pose; it wakes there.
  engine::Object& TestCreatGo(const engine::Object& go);
};
