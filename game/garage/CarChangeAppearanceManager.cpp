/*
 * Places the current car and the camera for the garage view, and answers which cars are unlocked.
 * Staging reads the marks from the loaded home scene and the model from the car manager. The
 * unlock list lives in the car manager's data, not here, so a change to it is followed by a save
 * through DataManager.
 */
#include "game/garage/CarChangeAppearanceManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/core/DataManager.h"
#include "game/core/TransformExtensions.h"
#include "game/garage/ChangeApprenceArea.h"
#include "game/vehicle/CarManager.h"
#include "game/vehicle/cameras/GameCamera.h"

::CarManager& CarChangeAppearanceManager::CarManager() { return ::CarManager::Instance(); }
::GameCamera& CarChangeAppearanceManager::GameCamera() { return ::GameCamera::Instance(); }
::ChangeApprenceArea* CarChangeAppearanceManager::ChangeApprenceArea() { return ::ChangeApprenceArea::Instance.Get(); }

engine::tasks::Task<void> CarChangeAppearanceManager::InitSelf() {
  ::ChangeApprenceArea* area = ChangeApprenceArea();
  CarModel* model = CarManager().currentAppearanceCarModel.Get();
  if (!area || !model) {
    engine::Log::Warning("garage: no display spot or no car to show");
    co_return;
  }
  // A missing mark skips only its own placement: the car or camera keeps its transform and the
  // remaining steps still run.
  if (auto* spot = area->carApprancecPos.Get()) TransformExtensions::EX_SetSelfToTarget(model->transform(), spot->transform());
  GameCamera().SetPlayerCameraActive(PlayerCameraType::CarShape);
  if (auto* first = GameCamera().playerCamera_First.Get())
    if (auto* mark = area->cameraPos.Get()) TransformExtensions::EX_SetSelfToTarget(first->transform(), mark->transform());
  co_return;
}

void CarChangeAppearanceManager::UnlockCar(int carId) {
  auto& ids = CarManager().CarData().UnlockCarId;
  // A second unlock of the same car (a late reward, a second prompt) must not list it twice.
  if (std::find(ids.begin(), ids.end(), carId) == ids.end()) ids.push_back(carId);
  // Runs even when the id was already listed, so a repeated unlock leaves the list alone but still
  // writes the record.
  DataManager::Instance().SaveData();
}

bool CarChangeAppearanceManager::IsCarUnlock(int carId) {
  const auto& ids = CarManager().CarData().UnlockCarId;
  return std::find(ids.begin(), ids.end(), carId) != ids.end();
}
