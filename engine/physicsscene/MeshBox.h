#pragma once
// One box of a mesh collider built from boxes (road slabs, kerbs), in the collider's frame.
#include "engine/core/Math.h"

namespace engine {

struct MeshBox {
  Vec3 center{0.0f};               // m, in the collider object's frame
  Vec3 size{1.0f};                 // m, edge lengths along the box's own axes
  Quat rotation = QuatIdentity();  // authored as Euler degrees [x, y, z]

  bool operator==(const MeshBox&) const = default;
};

}  // namespace engine
