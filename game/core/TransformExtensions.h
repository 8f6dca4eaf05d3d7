#pragma once
// Copies one object's world pose to another.
#include "engine/core/Transform.h"

struct TransformExtensions {
  static void EX_SetSelfToTarget(engine::Transform& self, const engine::Transform& target) {
    self.SetPosition(target.position());
    self.SetRotation(target.rotation());
  }
};
