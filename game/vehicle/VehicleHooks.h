#pragma once
// Where the car meets the modules built beside it: the exam and the cameras. Each seam is
// bound by the module that owns the other side; an unbound seam does nothing or answers a
// neutral value, except the start mark, without which a drive cannot be launched.
#include <functional>

#include "engine/core/Transform.h"
#include "game/core/Enums.h"

class CarControler;

struct VehicleHooks {
  // The scene's start-mark placement: puts the car on the current item's mark, stops it and
  // resets exam state and score. A drive scene binds it; the launch fails without it.
  static inline std::function<void()> setPosAction;
  // Exam state back to `Idle` in the two tests (the exam state manager's `initState`).
  static inline std::function<void()> initExamState;

  // The camera rig goes to the world pose of the model's third-person mount at launch.
  static inline std::function<void(const engine::Transform& modelSecendPos)> placeCameraRig;
  // The orbit camera follows the car, looks at its `lookatPOS`, and the player camera becomes
  // third person; called once the car's own mounts have taken the model's poses.
  static inline std::function<void(CarControler& car)> followCar;

  // The judge takes the car's rigid body and the mounted model's ray start points.
  static inline std::function<void()> judgeInitSelf;

  static void ResetForTests() {
    setPosAction = nullptr;
    initExamState = nullptr;
    placeCameraRig = nullptr;
    followCar = nullptr;
    judgeInitSelf = nullptr;
  }
};
