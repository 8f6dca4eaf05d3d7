#pragma once
// The shared record of control flags: the lights and the on-screen controls write it, the
// road-test judge reads the brake and turn flags. One instance for the process.
#include "engine/core/StaticResets.h"

class AllUIControlManager {
 public:
  static AllUIControlManager& Instance() {
    static AllUIControlManager instance;
    return instance;
  }

  bool isTurnLeft = false;   // the left indicator is on
  bool isTurnRight = false;  // the right indicator is on
  bool isWarnLight = false;  // the hazard lights are on
  bool isBrake = false;      // the brake pedal (or Space) is held
  bool isThrottle = false;   // the throttle (or W) is held
  bool isHandBrake = false;  // the hand brake is pulled

  // Clears every flag but the hand brake.
  void Init() {
    isThrottle = false;
    isTurnLeft = false;
    isTurnRight = false;
    isWarnLight = false;
    isBrake = false;
  }
  // Tests start from a fresh record.
  void ResetForTests() { *this = AllUIControlManager(); }

 private:
  AllUIControlManager() = default;
};
ENGINE_RESET_FOR_TESTS(AllUIControlManager, engine::ResetOrder::State, [] { AllUIControlManager::Instance().ResetForTests(); });
