#pragma once
// A stand-alone test car with an automatic five-speed gear box, for a test scene of its own.
// It reads the "Horizontal" axis for steering and Space for the rear brakes; the drive torque
// follows the engine speed alone (no throttle): the engine speed comes from the road speed
// through the current gear, the torque curve gives the engine's torque there, and the gear and
// final drive multiply it onto the driven wheels. Gears change on road speed, every 20 km/h.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Curve.h"
#include "engine/physicsscene/WheelCollider.h"
#include "engine/serial/ReflectFwd.h"

class TestCarControllerWithWheelCollider : public engine::Component {
 public:
  float motorTorque = 1500.0f;   // N·m, the manual drive's torque (Drive; nothing calls it)
  float maxSteerAngle = 30.0f;   // degrees, the front wheels' lock
  float brakeForce = 3000.0f;    // N·m on each rear wheel while braking

  engine::Handle<engine::WheelCollider> frontLeftWheelCollider, frontRightWheelCollider;
  engine::Handle<engine::WheelCollider> rearLeftWheelCollider, rearRightWheelCollider;
  // The wheel meshes; only UpdateWheelPose (nothing calls it) would move them.
  engine::Handle<engine::Object> frontLeftWheelTransform, frontRightWheelTransform;
  engine::Handle<engine::Object> rearLeftWheelTransform, rearRightWheelTransform;

  float horizontalInput = 0.0f;  // -1 .. 1, read each frame
  float verticalInput = 0.0f;    // -1 .. 1, read each frame (only Drive would use it)
  bool isBraking = false;        // Space held

  std::vector<float> gearRatios{3.5f, 2.5f, 1.8f, 1.3f, 1.0f};  // gear 0 first
  float finalDriveRatio = 4.0f;
  engine::Curve torqueCurve;     // engine torque (N·m) over engine speed (rpm)
  float maxRPM = 6000.0f;        // rpm
  float minRPM = 1000.0f;        // rpm
  int currentGear = 0;           // index into gearRatios
  float currentRPM = 0.0f;       // rpm
  std::vector<engine::Handle<engine::WheelCollider>> driveWheels;

  // Each gear spans this much road speed: gear g is left upwards above (g + 1) x 20 km/h and
  // downwards below g x 20 km/h.
  static constexpr float kGearStepKmh = 20.0f;
  // Wheel radius used for the engine speed when there is no drive wheel to measure, m.
  static constexpr float kFallbackWheelRadius = 0.32f;

  const char* TypeName() const override { return "TestCarControllerWithWheelCollider"; }
  static void Reflect(engine::TypeBuilder<TestCarControllerWithWheelCollider>& t);

  // The gear after one physics step at `kmh` from `gear`, with `gearCount` gears: at most one
  // change per step, up when above the gear's top, else down when below its bottom.
  static int NextGear(int gear, float kmh, int gearCount);
  // The engine speed at `kmh` road speed in gear `gear` (not clamped): the driven wheels' turn
  // rate through the gear and the final drive. It rises with speed within each gear and falls
  // back at every change up.
  float EngineRpm(float kmh, int gear) const;
  // Speed in km/h from the car's own rigid body.
  float SpeedKmh() const;

  // One physics step's work, in order: steering, brakes, gear and engine speed, drive torque.
  void Steer();
  void Brake();
  void UpdateGearAndRpm(float kmh);
  void ApplyTorque();

  // Rear wheels' motor torque from the vertical axis. Kept for the manual drive; nothing calls it.
  void Drive();
  // Puts a wheel mesh at its wheel's world pose. Nothing calls it.
  static void UpdateWheelPose(engine::WheelCollider& collider, engine::Object& mesh);

 protected:
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
};
