#pragma once
// A wheel on the Rigidbody above its object: a suspension ray along the body's down axis from
// the object's position (plus `center`), a spring and damper, motor and brake torque on a
// spinning wheel, and slip-based tyre friction. Settings and inputs are plain fields read at
// every physics step; a wheel on a kinematic body or with no Rigidbody above it does nothing.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/physics/PhysicsIds.h"
#include "engine/physics/WheelSettings.h"
#include "engine/physicsscene/WheelHit.h"
#include "engine/serial/ReflectFwd.h"

namespace engine {

namespace physics {
class PhysicsWheel;
}
class PhysicsService;
class Rigidbody;

using JointSpring = physics::SuspensionSpring;
using WheelFrictionCurve = physics::FrictionCurve;

class WheelCollider : public Component {
 public:
  // Authored settings.
  float mass = 20.0f;                  // kg
  float radius = 0.5f;                 // m
  float wheelDampingRate = 0.25f;      // torque against the spin per spin speed (N·m·s/rad)
  float suspensionDistance = 0.3f;     // m, full travel
  float forceAppPointDistance = 0.0f;  // m above the contact where tyre forces act
  Vec3 center{0.0f};                   // m, wheel centre (suspension fully compressed), object frame
  JointSpring suspensionSpring;
  WheelFrictionCurve forwardFriction{0.4f, 1.0f, 0.8f, 0.5f, 1.0f};
  WheelFrictionCurve sidewaysFriction{0.2f, 1.0f, 0.5f, 0.75f, 1.0f};

  // Inputs, applied at the next physics step.
  float motorTorque = 0.0f;  // N·m, positive drives forward
  float brakeTorque = 0.0f;  // N·m, >= 0; a brake never reverses the spin
  float steerAngle = 0.0f;   // degrees about the body's up axis, positive turns right

  const char* TypeName() const override { return "WheelCollider"; }
  static void Reflect(TypeBuilder<WheelCollider>& t);

  // Results of the last step (zero, false or the object's own pose while the wheel is not built).
  float rpm() const;
  bool isGrounded() const;
  float sprungMass() const;  // kg
  // Wheel centre and rotation (steer and spin) in world space, for posing a wheel mesh.
  void GetWorldPose(Vec3& position, Quat& rotation) const;
  bool GetGroundHit(WheelHit& hit) const;

  Rigidbody* attachedRigidbody() const;
  physics::PhysicsWheel* wheel() const;
  physics::WheelSettings Settings() const;
  std::uint64_t serial() const { return serial_; }

  WheelCollider();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsService;

  std::uint64_t serial_ = 0;
  physics::WheelId wheelId_;
  physics::BodyId wheelBody_;  // the body the wheel was made on
  std::string lastError_;
};

}  // namespace engine
