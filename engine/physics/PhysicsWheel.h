#pragma once
// A wheel on a rigid body: a suspension ray along the body's down axis, a spring and damper, a
// spinning wheel driven by motor torque and held by brake torque, and tyre friction. The world
// owns it (PhysicsWorld::CreateWheel) and solves all wheels of a body together each step.
#include "engine/core/Math.h"
#include "engine/physics/PhysicsIds.h"
#include "engine/physics/WheelContact.h"
#include "engine/physics/WheelSettings.h"

namespace engine::physics {

class PhysicsBody;

// What the wheel did in the last step.
struct WheelState {
  bool grounded = false;
  WheelContact contact;         // valid while grounded
  float compression = 0.0f;     // 0 fully extended .. suspensionDistance fully compressed (m)
  float suspensionForce = 0.0f;  // N
  float sprungMass = 0.0f;       // share of the body's mass this wheel carries (kg)
  float angularVelocity = 0.0f;  // spin (rad/s), positive rolling forward
  float spinAngle = 0.0f;        // accumulated spin, wrapped into [0, 360) degrees
};

class PhysicsWheel {
 public:
  PhysicsWheel(WheelId id, PhysicsBody& body, Vec3 localPosition, const WheelSettings& settings);

  WheelId Id() const { return id_; }
  PhysicsBody& Body() const { return *body_; }

  const WheelSettings& Settings() const { return settings_; }
  void SetSettings(const WheelSettings& settings);

  // Where the suspension is mounted, in the body frame (m).
  Vec3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 localPosition);

  // Inputs. A change (of these or of the settings) wakes the body; a non-zero motor torque keeps
  // it awake.
  float MotorTorque() const { return motorTorque_; }
  void SetMotorTorque(float newtonMetres);  // positive drives forward
  float BrakeTorque() const { return brakeTorque_; }
  void SetBrakeTorque(float newtonMetres);  // >= 0; a brake slows the spin to rest and never reverses it
  float SteerAngle() const { return steerAngle_; }
  void SetSteerAngle(float degrees);  // about the body's up axis, positive turns right

  const WheelState& State() const { return state_; }
  bool IsGrounded() const { return state_.grounded; }
  float Rpm() const;
  // Wheel centre and rotation (steer and spin) in world space, for posing a wheel mesh.
  Vec3 WorldPosition() const;
  Quat WorldRotation() const;

  // Stops the spin and forgets the contact (after a teleport or reset).
  void ResetState();

 private:
  friend class WheelSolver;
  friend class PhysicsWorld;

  WheelId id_;
  PhysicsBody* body_;  // the body it belongs to; the world removes wheels before their body
  Vec3 localPosition_;
  WheelSettings settings_;
  float motorTorque_ = 0.0f;
  float brakeTorque_ = 0.0f;
  float steerAngle_ = 0.0f;
  bool inputsChanged_ = false;  // wake the body at the next step
  WheelState state_;
};

// Throws PhysicsError when a field is out of range (non-positive radius or mass, negative travel...).
void CheckWheelSettings(const WheelSettings& settings);

}  // namespace engine::physics
