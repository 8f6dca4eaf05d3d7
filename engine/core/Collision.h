#pragma once
// What a collision callback learns about the contact.
#include "engine/core/Math.h"

namespace engine {

class Object;

struct Collision {
  Object* other = nullptr;   // the object of the other collider
  Vec3 point{0.0f};          // m, world contact point
  Vec3 normal{0.0f, 1.0f, 0.0f};
  Vec3 relativeVelocity{0.0f};  // m/s
};

}  // namespace engine
