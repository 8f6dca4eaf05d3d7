#pragma once
// Where a grounded wheel touches the ground, and what the tyre does there.
#include <cstdint>
#include <string>

#include "engine/core/Math.h"
#include "engine/physics/PhysicsIds.h"

namespace engine::physics {

struct WheelContact {
  Vec3 point{0.0f};        // world contact point (m)
  Vec3 normal{0.0f};       // world ground normal
  Vec3 forwardDir{0.0f};   // rolling direction in the ground plane (world)
  Vec3 sidewaysDir{0.0f};  // to the wheel's right in the ground plane (world)
  float force = 0.0f;      // suspension force pressing the tyre on the ground (N)
  float forwardSlip = 0.0f;   // (spin speed - ground speed) / ground speed; positive when driving
  float sidewaysSlip = 0.0f;  // slip angle (radians), positive when the contact slides to the right
  BodyId body;                // the ground body
  int collider = 0;           // its collider hit
  std::uint64_t colliderUserId = 0;
  std::string tag;            // that collider's tag
};

}  // namespace engine::physics
