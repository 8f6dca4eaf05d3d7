#pragma once
// Where the car meets the modules built beside it: the cameras. Each seam is bound by the
// module that owns the other side; an unbound seam does nothing.
#include <functional>

#include "engine/core/Transform.h"
#include "game/core/Enums.h"

class CarControler;

struct VehicleHooks {
  // The camera rig goes to the world pose of the model's third-person mount at launch.
  static inline std::function<void(const engine::Transform& modelSecendPos)> placeCameraRig;
  // The orbit camera follows the car, looks at its `lookatPOS`, and the player camera becomes
  // third person; called once the car's own mounts have taken the model's poses.
  static inline std::function<void(CarControler& car)> followCar;

  static void ResetForTests() {
    placeCameraRig = nullptr;
    followCar = nullptr;
  }
};
