#pragma once
// Where the car meets the modules built beside it: the exam, the cameras and
// the game screen. Each seam is bound by the module that owns the other side; an unbound seam
// does nothing or answers a neutral value, except the start mark, without which a drive cannot
// be launched.
#include <functional>
#include <string>

#include "engine/core/Transform.h"
#include "game/core/Enums.h"

class CarControler;

// The game screen's three light buttons.
enum class LightButton { Left, Right, Warn };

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

  // The open game screen: its speed text, its gear lever showing "one", its light buttons'
  // images (shown or hidden while a signal blinks).
  static inline std::function<void(const std::string& text)> showSpeedText;
  static inline std::function<void()> showGearOne;
  static inline std::function<bool(LightButton)> isLightButtonShown;
  static inline std::function<void(LightButton, bool shown)> setLightButtonShown;

  static void ResetForTests() {
    setPosAction = nullptr;
    initExamState = nullptr;
    placeCameraRig = nullptr;
    followCar = nullptr;
    judgeInitSelf = nullptr;
    showSpeedText = nullptr;
    showGearOne = nullptr;
    isLightButtonShown = nullptr;
    setLightButtonShown = nullptr;
  }
};
