#pragma once
// The script's hands on the car's on-screen controls: the steering wheel, the throttle bar, the
// brake pedal and the hand brake, worked through the same entry points as a pointer on them.
// Nothing here touches the drive directly, so a scripted drive is one a player could make.
// Each call throws StepFailed when the control is not on screen.
#include <optional>

#include "engine/core/Handle.h"

class UISteeringWheel;
class UIThrottle;
class UIBrake;
class UIHandBrake;

class PlayerControls {
 public:
  // The wheel held at `degrees` (negative turns left, clamped to the wheel's lock), or let go.
  void Steer(std::optional<float> degrees);
  // The throttle bar pressed at the height that gives `ratio` (0 to 1), or released at 0.
  void Throttle(float ratio);
  void Brake(bool held);
  void HandBrake(bool held);

  bool throttleHeld() const { return throttle_.Alive(); }
  bool brakeHeld() const { return brake_.Alive(); }
  bool steering() const { return wheel_.Alive(); }

  // How far the wheel on screen turns either way (degrees); the usual lock when there is none.
  float SteeringLock() const;
  static constexpr float kDefaultSteeringLock = 530.0f;

  // Lets go of everything this script holds (the end of a run).
  void LetGo();

 private:
  engine::Handle<UISteeringWheel> wheel_;  // held by the script
  engine::Handle<UIThrottle> throttle_;
  engine::Handle<UIBrake> brake_;
  engine::Handle<UIHandBrake> handBrake_;
  float throttleRatio_ = 0.0f;
};
