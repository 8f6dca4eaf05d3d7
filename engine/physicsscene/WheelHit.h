#pragma once
// Where a grounded wheel collider touches the ground, as the game reads it.
#include <string>

#include "engine/core/Math.h"

namespace engine {

class Object;
class Collider;

struct WheelHit {
  Vec3 point{0.0f};        // m, world contact point
  Vec3 normal{0.0f};       // world ground normal
  Vec3 forwardDir{0.0f};   // rolling direction in the ground plane
  Vec3 sidewaysDir{0.0f};  // to the wheel's right in the ground plane
  float force = 0.0f;      // N, suspension force pressing the tyre down
  float forwardSlip = 0.0f;
  float sidewaysSlip = 0.0f;
  Object* collider = nullptr;  // the ground collider's object, when it is one of ours
  std::string tag;             // that object's tag
};

}  // namespace engine
