#pragma once
// Filtered nearest-hit ray tests on the Bullet world (internal to the physics layer).
#include <cstdint>

#include "engine/physics/LayerMatrix.h"
#include "engine/physics/RayCast.h"

class btCollisionWorld;
class btVector3;

namespace engine::physics {

class PhysicsBody;

class RayCaster {
 public:
  struct Filter {
    const PhysicsBody* ignore = nullptr;     // never hit this body
    std::uint32_t layerMask = kAllLayers;  // bodies whose layer bit is clear are not seen
    bool hitTriggers = true;
  };

  // The nearest hit between `from` and `to`; `length` is |to - from| (m) for the hit distance.
  // `groundBody` (optional) receives the Bullet body hit, for its velocity.
  static bool Cast(const btCollisionWorld& world, const btVector3& from, const btVector3& to, float length,
                   const Filter& filter, RayCastHit& hit, const PhysicsBody** hitBody = nullptr);
};

}  // namespace engine::physics
