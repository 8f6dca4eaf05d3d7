#pragma once
// The player's driving car: a rigid body on four wheel colliders made once from "CarBase".
// Turns the pedals into motor and brake torque on the rear wheels, sets the wheel colliders
// and the body up from the car and wheel rows, measures and shows the speed, switches the
// engine sound, turns the model's wheel meshes, puts back a car that fell off the course, and
// launches the car at the start of every drive.
//
// Brake and throttle are two pedals held separately: releasing one never releases the other, and
// the brake is held while any of its controls is (the pedal, Space, S). While the brake is held
// the car brakes, whatever its speed and gear, except that a brake pressed while the car stands
// in gear R starts the reverse instead: no brake, and the throttle's torque backwards for as long
// as the brake stays held. While only the throttle is held the rear wheels drive with the model's
// torque for the throttle ratio (backwards in gear R); with neither the car idles.
#include <optional>
#include <string>
#include <vector>

#include "engine/audioscene/AudioSourceComponent.h"
#include "engine/core/Handle.h"
#include "engine/physicsscene/Rigidbody.h"
#include "engine/physicsscene/WheelCollider.h"
#include "engine/serial/ReflectFwd.h"
#include "engine/tasks/Task.h"
#include "game/assets/config/CarItem.h"
#include "game/assets/config/WheelItem.h"
#include "game/core/SceneSingleton.h"
#include "game/vehicle/BrakeSource.h"
#include "game/vehicle/CarModel.h"
#include "game/vehicle/CarMoveState.h"

class GameScreen;

class CarControler : public SceneSingleton<CarControler> {
 public:
  // Authored on "CarBase".
  bool isCanMove = true;  // command gate: while false the pedals move nothing
  engine::Handle<engine::WheelCollider> wheel_1;  // front-left, steered
  engine::Handle<engine::WheelCollider> wheel_2;  // front-right, steered
  engine::Handle<engine::WheelCollider> wheel_3;  // rear-left, driven and braked
  engine::Handle<engine::WheelCollider> wheel_4;  // rear-right, driven and braked
  engine::Handle<engine::Object> CarModelTran;    // the model hangs here during a drive
  engine::Handle<engine::Object> firstPos;        // first-person camera mount
  engine::Handle<engine::Object> secendPos;       // third-person camera mount
  engine::Handle<engine::Object> lookatPOS;       // where the orbit camera looks
  static constexpr float MaxorMinAngle_rotate = 45.0f;  // degrees, the road wheels' steering lock
  float weightBrake = 8000.0f;                    // N m on each rear wheel while braking
  engine::Handle<engine::AudioSourceComponent> engineAudios;
  std::string carRunAudio = "car_run";    // clip address: engine under way
  std::string carIdleAudio = "car_idle";  // clip address: engine idling

  // Run-time state.
  std::vector<engine::Handle<engine::WheelCollider>> allWheel_Collider;  // wheel_1 .. wheel_4
  float currentThrottleRatio = 0.0f;  // written by the throttle; 1 with key W
  float currentSpeed = 0.0f;          // km/h, a whole number; 0 below 0.02 m/s
  engine::Handle<engine::Rigidbody> rigidbodyCar;
  CarMoveState nowCarMoveState = CarMoveState::None;  // the pedals as one command
  std::optional<cfg::CarItem> currentCarItem;    // the rows the colliders were last set up for
  std::optional<cfg::WheelItem> currentWheelItem;
  float rotateX = 0.0f;  // degrees of wheel-mesh roll, within [0, 360)
  float speedTime = 0.0f;  // s, the developer's 0 to 100 km/h timer
  bool isTestSpeedStart = false;

  const char* TypeName() const override { return "CarControler"; }
  static void Reflect(engine::TypeBuilder<CarControler>& t);

  bool IsIniting() const { return _isIniting; }
  CarModel* carModel() const;
  // The open game screen, or none.
  GameScreen* UIGamePanel() const;

  // The pedals. A change takes effect at once (unless the gate is closed, when it waits for
  // the gate) and the per-frame step keeps the wheels in line with the held pedals.
  void SetBrake(BrakeSource source, bool held);
  void SetBrake(bool held) { SetBrake(BrakeSource::Command, held); }
  void SetThrottle(bool held);
  bool brakeHeld() const { return brakeSources_ != 0; }
  // The held brake started the reverse (pressed standing in R).
  bool reverseStarted() const { return brakeHeld() && reverseStart_; }
  bool throttleHeld() const { return throttleHeld_; }
  // The same in one command: GoFoward presses the throttle, Brake_BackOff the brake, Idle lets
  // both go.
  void SetCarMoveController(CarMoveState command);
  void SetcurrentThrottleRatio(float ratio) { currentThrottleRatio = ratio; }

  // The launch at the start of every drive: hides the car, resets it, puts it on the scene's
  // start mark, mounts the cameras, sets the colliders and body up for the mounted model (again
  // whenever the model is another object than at the last set-up) and shows the car.
  engine::tasks::Task<void> InitGameCar_Lancher();
  engine::tasks::Task<void> ReSetCar();
  void InitAllWheelCollider();
  void InitRigidBody();

  // Motor torque 0 on the rear wheels; brakes and the rear lamp stay.
  void StopMotorValue();
  // Puts the car away (before a scene load, and on the way home): pedals let go, lamp dark.
  void StopCarCollider();
  // Opens the test-failed panel (a developer's check; nothing calls it).
  static void TestGameOver();
  // Motor and brake torque on the rear wheels, and the rear lamp lit white while braking or
  // reversing.
  void SetCarEngine(float motorTorque, float brakeTorque);
  void Catulate100Speed();
  // The speed shown for a body speed (m/s): whole km/h, halves to the even neighbour, 0 below
  // 0.02 m/s.
  static float DisplaySpeed(float metresPerSecond);

  // The model the colliders were last set up for (none before the first launch).
  CarModel* setUpModel() const { return setUpModel_.Get(); }

 protected:
  void Awake() override;
  void OnInit() override;
  void Update() override;

 private:
  void ApplyPedals();
  bool ReversingByBrake() const;
  void UpdateWheelMeshes(float speed);
  void UpdateSpeed(float speed);
  void UpdateEngineSound(float speed);
  void CheckFallOff();
  // Stops the car where it is: velocities, torques, steering, pedals and throttle to zero.
  void ResetMotion();
  std::vector<engine::WheelCollider*> Wheels() const;

  bool _isIniting = false;
  unsigned brakeSources_ = 0;  // BrakeSource bits of the controls holding the brake
  bool reverseStart_ = false;  // the last brake press came while standing in R
  bool throttleHeld_ = false;
  engine::Handle<CarModel> setUpModel_;
  engine::AudioClipPtr runClip_;
  engine::AudioClipPtr idleClip_;
};
