#pragma once
// The examination's state: whether an item is being judged, the course is between items, the
// examination has failed or passed, or the player practises. One object for the process; the
// state carries from one drive to the next until a launch or a start mark resets it.
#include <string_view>

#include "game/core/Enums.h"
#include "game/core/SceneSingleton.h"
#include "game/vehicle/CarLaunch.h"

class CarStateManager : public SceneSingleton<CarStateManager> {
 public:
  using CarState = Enums::CarState;

  const char* TypeName() const override { return "CarStateManager"; }
  void OnInit() override {}

  CarState carState() const { return carState_; }
  // Every change of the state goes through here, so the event log sees each one.
  void SetCarState(CarState state);

  // Back to `Idle` (a launch in one of the two tests).
  void initState() { SetCarState(CarState::Idle); }
  // Binds the car's reset in the two tests to `initState` (the registration and every course
  // that wakes bind it; binding again changes nothing).
  static void BindCarReset() {
    CarLaunch::resetExamState = [] { Instance().initState(); };
  }
  void setIdle() { SetCarState(CarState::Idle); }
  void setTest(Enums::TestSubjectTwo /*subject*/) { SetCarState(CarState::Testing); }
  // Fails the examination once: the state, the prompt "考试不合格", the failed panel. Already
  // failed: nothing.
  void setGameOver();
  // Passes the examination: the state and the passed panel.
  void setVectory();

  static std::string_view Name(CarState state);

 private:
  CarState carState_ = CarState::Testing;
};
