#pragma once
// Stages the car in the garage (the car on the display spot, the garage camera on its mark) and
// keeps the list of unlocked cars.
#include "engine/tasks/Task.h"
#include "game/core/SceneSingleton.h"

class CarManager;
class GameCamera;
class ChangeApprenceArea;

class CarChangeAppearanceManager : public SceneSingleton<CarChangeAppearanceManager> {
 public:
  const char* TypeName() const override { return "CarChangeAppearanceManager"; }
  void OnInit() override {}

  ::CarManager& CarManager();
  ::GameCamera& GameCamera();
  ::ChangeApprenceArea* ChangeApprenceArea();

  // Finishes in the same call.
  engine::tasks::Task<void> InitSelf();
  // Adds the car to the saved list (once) and saves the record at once.
  void UnlockCar(int carId);
  bool IsCarUnlock(int carId);
};
