/*
 * Validates wheel settings and inputs, records when they change, and turns the wheel's state into
 * a world pose for display. Setters raise inputsChanged_ only when a value differs, so repeating
 * the same input each frame does not disturb a resting body. The suspension and spin state is read
 * here but, apart from ResetState, not advanced.
 */
#include "engine/physics/PhysicsWheel.h"

#include <cmath>
#include <numbers>

#include "engine/physics/PhysicsError.h"
#include "engine/physics/PhysicsBody.h"

namespace engine::physics {

namespace {

void CheckCurve(const FrictionCurve& c, const char* which) {
  // Each test is phrased so that NaN makes it false. Equal slips are accepted because
  // FrictionCurve::Evaluate widens the gap between them itself.
  const bool ok = c.extremumSlip > 0.0f && c.asymptoteSlip >= c.extremumSlip && c.extremumValue >= 0.0f &&
                  c.asymptoteValue >= 0.0f && c.stiffness >= 0.0f && std::isfinite(c.extremumSlip) &&
                  std::isfinite(c.asymptoteSlip) && std::isfinite(c.extremumValue) && std::isfinite(c.asymptoteValue) &&
                  std::isfinite(c.stiffness);
  if (!ok) {
    throw PhysicsError(std::string("wheel ") + which +
                       " friction: slips must be positive and ordered, values and stiffness not negative");
  }
}

}  // namespace

void CheckWheelSettings(const WheelSettings& s) {
  if (!(s.radius > 0.0f && std::isfinite(s.radius))) throw PhysicsError("wheel radius must be positive");
  if (!(s.mass > 0.0f && std::isfinite(s.mass))) throw PhysicsError("wheel mass must be positive");
  if (!(s.dampingRate >= 0.0f)) throw PhysicsError("wheel damping rate must not be negative");
  if (!(s.suspensionDistance >= 0.0f && std::isfinite(s.suspensionDistance))) {
    throw PhysicsError("wheel suspension distance must not be negative");
  }
  if (!std::isfinite(s.forceAppPointDistance)) throw PhysicsError("wheel force application point is not finite");
  if (!(s.suspensionSpring.spring >= 0.0f && s.suspensionSpring.damper >= 0.0f)) {
    throw PhysicsError("wheel suspension spring and damper must not be negative");
  }
  if (!(s.suspensionSpring.targetPosition >= 0.0f && s.suspensionSpring.targetPosition <= 1.0f)) {
    throw PhysicsError("wheel suspension target position must be within 0..1");
  }
  CheckCurve(s.forwardFriction, "forward");
  CheckCurve(s.sidewaysFriction, "sideways");
}

PhysicsWheel::PhysicsWheel(WheelId id, PhysicsBody& body, Vec3 localPosition, const WheelSettings& settings)
    : id_(id), body_(&body), localPosition_(localPosition), settings_(settings) {
  CheckWheelSettings(settings);
  inputsChanged_ = true;
}

void PhysicsWheel::SetSettings(const WheelSettings& settings) {
  CheckWheelSettings(settings);
  // Callers may re-send the same settings every frame; only a real change wakes the body.
  if (settings == settings_) return;
  settings_ = settings;
  inputsChanged_ = true;
}

void PhysicsWheel::SetLocalPosition(Vec3 localPosition) {
  if (localPosition == localPosition_) return;
  localPosition_ = localPosition;
  inputsChanged_ = true;
}

void PhysicsWheel::SetMotorTorque(float newtonMetres) {
  if (!std::isfinite(newtonMetres)) throw PhysicsError("wheel motor torque is not finite");
  if (newtonMetres != motorTorque_) inputsChanged_ = true;
  motorTorque_ = newtonMetres;
}

void PhysicsWheel::SetBrakeTorque(float newtonMetres) {
  if (!std::isfinite(newtonMetres)) throw PhysicsError("wheel brake torque is not finite");
  // Clamped before the comparison, so a negative request while the brake is already at 0 does not
  // count as a change.
  newtonMetres = std::max(0.0f, newtonMetres);
  if (newtonMetres != brakeTorque_) inputsChanged_ = true;
  brakeTorque_ = newtonMetres;
}

void PhysicsWheel::SetSteerAngle(float degrees) {
  if (!std::isfinite(degrees)) throw PhysicsError("wheel steer angle is not finite");
  if (degrees != steerAngle_) inputsChanged_ = true;
  steerAngle_ = degrees;
}

// Converts rad/s to turns per minute: 10 rad/s is about 95.5 rpm.
float PhysicsWheel::Rpm() const { return state_.angularVelocity * 60.0f / (2.0f * std::numbers::pi_v<float>); }

Vec3 PhysicsWheel::WorldPosition() const {
  // How far the wheel hangs below its mount. With 0.3 m of travel and 0.1 m of compression it sits
  // 0.2 m down the body's down axis; at zero compression it hangs at full travel.
  const float travel = settings_.suspensionDistance - state_.compression;
  return body_->TransformPoint(localPosition_ + settings_.center) - body_->TransformDirection(kUp) * travel;
}

Quat PhysicsWheel::WorldRotation() const {
  // Read from right to left: the wheel spins about its axle, is then steered about the up axis,
  // and finally follows the body. Swapping spin and steer would make the steering axis roll with
  // the wheel.
  return body_->Rotation() * glm::angleAxis(glm::radians(steerAngle_), kUp) *
         glm::angleAxis(glm::radians(state_.spinAngle), kRight);
}

void PhysicsWheel::ResetState() {
  // The mass share and the spin angle survive the reset: neither describes the lost contact, and
  // keeping the angle stops a wheel mesh from jumping to zero.
  const float sprungMass = state_.sprungMass;
  const float spinAngle = state_.spinAngle;
  state_ = WheelState{};
  state_.sprungMass = sprungMass;
  state_.spinAngle = spinAngle;
  inputsChanged_ = true;
}

}  // namespace engine::physics
