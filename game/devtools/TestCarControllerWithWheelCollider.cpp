/*
 * Drives a car's wheel colliders from two input axes, a brake key and a simulated engine. Update
 * samples the input once a frame into fields, and FixedUpdate uses the latest sample in each
 * physics step. There the road speed picks the gear, gear and speed give the engine speed, and the
 * torque curve at that speed gives the torque shared over the drive wheels. currentGear and
 * currentRPM carry the result from one stage to the next, so the gear must be updated before the
 * torque is applied. Wheel handles that do not resolve are skipped.
 */
#include "game/devtools/TestCarControllerWithWheelCollider.h"

#include <algorithm>
#include <charconv>
#include <numbers>
#include <string>

#include "engine/core/Log.h"
#include "engine/physicsscene/Rigidbody.h"
#include "engine/platform/InputAxes.h"
#include "engine/platform/InputService.h"
#include "game/vehicle/CurveFieldCodec.h"
#include "engine/serial/ComponentRegistry.h"

namespace {

// to_chars writes the shortest text that reads back as the same float and adds no terminator, so
// the string is cut at the returned end pointer.
std::string Number(float v) {
  char buf[32];
  const auto result = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, result.ptr);
}

}  // namespace

void TestCarControllerWithWheelCollider::Reflect(engine::TypeBuilder<TestCarControllerWithWheelCollider>& t) {
  using T = TestCarControllerWithWheelCollider;
  t.Field("motorTorque", &T::motorTorque)
      .Field("maxSteerAngle", &T::maxSteerAngle)
      .Field("brakeForce", &T::brakeForce)
      .Field("frontLeftWheelCollider", &T::frontLeftWheelCollider)
      .Field("frontRightWheelCollider", &T::frontRightWheelCollider)
      .Field("rearLeftWheelCollider", &T::rearLeftWheelCollider)
      .Field("rearRightWheelCollider", &T::rearRightWheelCollider)
      .Field("frontLeftWheelTransform", &T::frontLeftWheelTransform)
      .Field("frontRightWheelTransform", &T::frontRightWheelTransform)
      .Field("rearLeftWheelTransform", &T::rearLeftWheelTransform)
      .Field("rearRightWheelTransform", &T::rearRightWheelTransform)
      .Field("finalDriveRatio", &T::finalDriveRatio)
      .Field("torqueCurve", &T::torqueCurve)
      .Field("maxRPM", &T::maxRPM)
      .Field("minRPM", &T::minRPM)
      .Field("driveWheels", &T::driveWheels);
}

// The ratios are not among the reflected fields, and values assigned before Start are replaced
// here.
void TestCarControllerWithWheelCollider::Start() { gearRatios = {3.5f, 2.5f, 1.8f, 1.3f, 1.0f}; }

void TestCarControllerWithWheelCollider::Update() {
  const engine::Input& input = engine::InputService::Get().input();
  horizontalInput = engine::GetAxis(input, "Horizontal");
  verticalInput = engine::GetAxis(input, "Vertical");
  isBraking = input.KeyHeld(engine::Key::Space);
}

void TestCarControllerWithWheelCollider::FixedUpdate() {
  Steer();
  Brake();
  UpdateGearAndRpm(SpeedKmh());
  ApplyTorque();
}

void TestCarControllerWithWheelCollider::Steer() {
  const float angle = horizontalInput * maxSteerAngle;
  if (engine::WheelCollider* w = frontLeftWheelCollider.Get()) w->steerAngle = angle;
  if (engine::WheelCollider* w = frontRightWheelCollider.Get()) w->steerAngle = angle;
}

void TestCarControllerWithWheelCollider::Brake() {
  // Zero is written too when Space is up; otherwise the rear wheels would keep the last brake
  // torque.
  const float torque = isBraking ? brakeForce : 0.0f;
  if (engine::WheelCollider* w = rearLeftWheelCollider.Get()) w->brakeTorque = torque;
  if (engine::WheelCollider* w = rearRightWheelCollider.Get()) w->brakeTorque = torque;
}

// The length of the velocity has no sign, so reversing, sliding and falling all count as positive
// speed. The factor 3.6 turns m/s into km/h; without a body the speed is 0.
float TestCarControllerWithWheelCollider::SpeedKmh() const {
  const engine::Rigidbody* body = object().GetComponent<engine::Rigidbody>();
  return body ? glm::length(body->velocity()) * 3.6f : 0.0f;
}

// Both tests are strict, so at exactly 20 km/h gear 0 and gear 1 each stay put. A jump to 45 km/h
// from gear 0 takes two steps: 20 < 45 gives gear 1, 40 < 45 gives gear 2, and then neither 60 <
// 45 nor 45 < 40 holds.
int TestCarControllerWithWheelCollider::NextGear(int gear, float kmh, int gearCount) {
  if (gear < gearCount - 1 && static_cast<float>(gear + 1) * kGearStepKmh < kmh) return gear + 1;
  if (gear > 0 && kmh < static_cast<float>(gear) * kGearStepKmh) return gear - 1;
  return gear;
}

float TestCarControllerWithWheelCollider::EngineRpm(float kmh, int gear) const {
  float radius = kFallbackWheelRadius;
  // The first drive wheel with a positive radius stands for all of them; the test also keeps a
  // zero radius out of the division below.
  for (const auto& h : driveWheels)
    if (const engine::WheelCollider* w = h.Get(); w && w->radius > 0.0f) {
      radius = w->radius;
      break;
    }
  if (gearRatios.empty()) return 0.0f;
  const float ratio = gearRatios[static_cast<std::size_t>(std::clamp(gear, 0, static_cast<int>(gearRatios.size()) - 1))];
  // For example, 36 km/h is 10 m/s; a 0.32 m wheel is about 2.01 m round, so it turns about 298
  // times a minute. In gear 1 (2.5) with a final drive of 4 the engine runs at about 2984 rpm.
  const float wheelRpm = kmh / 3.6f / (2.0f * std::numbers::pi_v<float> * radius) * 60.0f;
  return wheelRpm * ratio * finalDriveRatio;
}

void TestCarControllerWithWheelCollider::UpdateGearAndRpm(float kmh) {
  currentGear = NextGear(currentGear, kmh, static_cast<int>(gearRatios.size()));
  currentRPM = EngineRpm(kmh, currentGear);
}

void TestCarControllerWithWheelCollider::ApplyTorque() {
  // A standing car computes 0 rpm and is raised to minRPM, so the curve is read at idle speed and
  // the car can pull away. std::clamp requires minRPM not to exceed maxRPM.
  currentRPM = std::clamp(currentRPM, minRPM, maxRPM);
  engine::Log::Warning("当前发动机转速" + Number(currentRPM));
  if (gearRatios.empty()) return;
  const float ratio =
      gearRatios[static_cast<std::size_t>(std::clamp(currentGear, 0, static_cast<int>(gearRatios.size()) - 1))];
  const float torque = torqueCurve.Evaluate(currentRPM) * ratio * finalDriveRatio;
  if (driveWheels.empty()) return;
  // The divisor is the length of the list, which the check above keeps from being zero. Entries
  // whose wheel is gone still count, so the other wheels' share does not grow.
  const float share = torque / static_cast<float>(driveWheels.size());
  for (const auto& h : driveWheels)
    if (engine::WheelCollider* w = h.Get()) w->motorTorque = share;
  engine::Log::Warning("驱动力" + Number(share));
}

void TestCarControllerWithWheelCollider::Drive() {
  const float torque = verticalInput * motorTorque;
  if (engine::WheelCollider* w = rearLeftWheelCollider.Get()) w->motorTorque = torque;
  if (engine::WheelCollider* w = rearRightWheelCollider.Get()) w->motorTorque = torque;
}

void TestCarControllerWithWheelCollider::UpdateWheelPose(engine::WheelCollider& collider, engine::Object& mesh) {
  engine::Vec3 position;
  engine::Quat rotation;
  collider.GetWorldPose(position, rotation);
  mesh.transform().SetPositionAndRotation(position, rotation);
}
