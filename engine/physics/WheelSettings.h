#pragma once
// Tuning of a wheel collider. Inputs (torques, steering) and results (spin, contact) are runtime
// state on PhysicsWheel.
#include "engine/core/Math.h"
#include "engine/physics/FrictionCurve.h"

namespace engine::physics {

struct SuspensionSpring {
  float spring = 35000.0f;      // stiffness around the target position (N/m)
  float damper = 4500.0f;       // damping of the suspension travel (N·s/m)
  // Where the wheel rests along its travel: 0 fully extended, 1 fully compressed. The spring also
  // carries the wheel's share of the body's weight, so a car at rest sits at this position.
  float targetPosition = 0.5f;

  bool operator==(const SuspensionSpring&) const = default;
};

struct WheelSettings {
  float radius = 0.5f;                 // m
  float mass = 20.0f;                  // kg; with the radius gives the spin inertia 0.5·m·r²
  float dampingRate = 0.25f;           // torque against the spin per spin speed (N·m·s/rad)
  float suspensionDistance = 0.3f;     // full travel of the suspension (m)
  // How far above the tyre's contact point the tyre forces act, along the body's up axis (m);
  // a point near the body's centre of mass rolls the body less in turns.
  float forceAppPointDistance = 0.0f;
  Vec3 center{0.0f};                   // offset of the fully compressed wheel centre from the wheel's position, body frame (m)
  SuspensionSpring suspensionSpring;
  FrictionCurve forwardFriction{0.4f, 1.0f, 0.8f, 0.5f, 1.0f};   // along the wheel's rolling direction
  FrictionCurve sidewaysFriction{0.2f, 1.0f, 0.5f, 0.75f, 1.0f};  // across it

  bool operator==(const WheelSettings&) const = default;
};

}  // namespace engine::physics
