#pragma once
// The nearest hit of a ray cast through the physics world.
#include <string>

#include "engine/core/Math.h"

namespace engine {

class Object;
class Collider;
class Rigidbody;

struct RaycastHit {
  Vec3 point{0.0f};      // m, world hit point
  Vec3 normal{0.0f};     // world surface normal, facing the ray
  float distance = 0.0f;  // m from the origin
  Object* collider = nullptr;        // the object of the collider hit
  Collider* colliderComponent = nullptr;
  Rigidbody* rigidbody = nullptr;    // the body that collider belongs to, or none when static
  std::string tag;                   // the tag of the collider's object
  bool isTrigger = false;
};

}  // namespace engine
