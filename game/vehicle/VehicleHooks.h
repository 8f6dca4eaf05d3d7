#pragma once
// Where the car meets the modules built beside it: the mode holder, the cameras and the game
// screen. Each seam is bound by the module that owns the other side; an unbound seam does
// nothing or answers a neutral value.
#include <functional>
#include <string>

#include "engine/core/Transform.h"
#include "game/core/Enums.h"

class CarControler;

// The game screen's three light buttons.
enum class LightButton { Left, Right, Warn };

struct VehicleHooks {

  // The camera rig goes to the world pose of the model's third-person mount at launch.
  static inline std::function<void(const engine::Transform& modelSecendPos)> placeCameraRig;
  // The orbit camera follows the car, looks at its `lookatPOS`, and the player camera becomes
  // third person; called once the car's own mounts have taken the model's poses.
  static inline std::function<void(CarControler& car)> followCar;

  // The open game screen: its speed text, its gear lever showing "one", its light buttons'
  // images (shown or hidden while a signal blinks).
  static inline std::function<void(const std::string& text)> showSpeedText;
  static inline std::function<void()> showGearOne;
  static inline std::function<bool(LightButton)> isLightButtonShown;
  static inline std::function<void(LightButton, bool shown)> setLightButtonShown;

  static void ResetForTests() {
    placeCameraRig = nullptr;
    followCar = nullptr;
    showSpeedText = nullptr;
    showGearOne = nullptr;
    isLightButtonShown = nullptr;
    setLightButtonShown = nullptr;
  }
};
