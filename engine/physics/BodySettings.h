#pragma once
// What a rigid body is made of when it is created. Runtime state (pose, velocity, sleep) lives on
// PhysicsBody; the fields that can change later have setters there.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/ColliderSettings.h"

namespace engine::physics {

enum class MotionType {
  Static,     // never moves by itself; moved only by SetPose
  Kinematic,  // moved by SetPose or by the velocity it is given; pushes dynamic bodies, is never pushed
  Dynamic,    // moved by forces, contacts and wheels
};

struct BodySettings {
  MotionType motion = MotionType::Dynamic;
  // A trigger reports overlaps (enter, stay, exit) and pushes nothing. Static or kinematic only.
  bool isTrigger = false;
  std::vector<ColliderSettings> colliders;

  Vec3 position{0.0f};            // world position of the body's origin (m)
  Quat rotation = QuatIdentity();  // world rotation of the body

  float mass = 1.0f;          // kg; dynamic bodies only, > 0
  float drag = 0.0f;          // linear drag (1/s): each step v *= max(0, 1 - drag * dt)
  float angularDrag = 0.05f;  // angular drag (1/s): each step w *= max(0, 1 - angularDrag * dt)
  // Centre of mass in the body frame (m). Unset: the volume-weighted centre of the box colliders.
  std::optional<Vec3> centerOfMass;

  float friction = 0.6f;     // contact friction coefficient against other bodies (wheels use their own curves)
  float restitution = 0.0f;  // contact bounciness, 0..1

  int layer = 0;              // 0..31, for the layer matrix and ray masks
  std::uint64_t userId = 0;  // the caller's id, reported in events and hits

  float sleepLinearVelocity = 0.05f;   // m/s: below this (and the angular one) for 2 s the body sleeps
  float sleepAngularVelocity = 0.05f;  // rad/s
  bool enabled = true;                 // a disabled body is out of the world until enabled
};

}  // namespace engine::physics
