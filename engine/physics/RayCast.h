#pragma once
// A ray query and its nearest hit.
#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/Math.h"
#include "engine/physics/LayerMatrix.h"
#include "engine/physics/PhysicsIds.h"

namespace engine::physics {

// Rays asked for without a length reach this far (m); the world is far smaller.
inline constexpr float kUnboundedRay = 100000.0f;

struct RayCastQuery {
  Vec3 origin{0.0f};                      // world start (m)
  Vec3 direction{0.0f, -1.0f, 0.0f};      // need not be normalised; must not be zero
  float maxDistance = kUnboundedRay;     // metres along the normalised direction
  std::uint32_t layerMask = kAllLayers;  // bodies on layers outside the mask are not seen
  bool hitTriggers = true;               // triggers are seen unless this is false (or their layer is masked)
  BodyId ignoreBody;                     // e.g. the caster's own body; invalid: ignore nothing
};

struct RayCastHit {
  Vec3 point{0.0f};          // world hit point (m)
  Vec3 normal{0.0f};         // world surface normal at the hit, facing the ray
  float distance = 0.0f;     // from the origin along the normalised direction (m)
  BodyId body;               // the body hit
  int collider = 0;          // index of the collider within that body
  std::uint64_t bodyUserId = 0;
  std::uint64_t colliderUserId = 0;
  std::string tag;           // the collider's tag
  int layer = 0;             // the body's layer
  bool isTrigger = false;
};

}  // namespace engine::physics
