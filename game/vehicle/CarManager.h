#pragma once
// Owns the one current car model: builds it from the saved car id (boot and swaps), swaps it
// for another car, parks it between scenes and keeps every car's body colour in the record.
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Handle.h"
#include "engine/tasks/Task.h"
#include "game/assets/ConfigModel.h"
#include "game/core/Color32Cfg.h"
#include "game/core/Data.h"
#include "game/core/SceneSingleton.h"
#include "game/vehicle/CarModel.h"

class CarManager : public SceneSingleton<CarManager> {
 public:
  const char* TypeName() const override { return "CarManager"; }
  void OnInit() override {}

  // The current car model; none until the first creation.
  engine::Handle<CarModel> currentAppearanceCarModel;

  // Builds the model of the saved car id under this object, out of sight. The new model becomes
  // current only once it is fully set up; a failure leaves the current model as it was.
  engine::tasks::Task<void> RefreshCurrentCarModel();
  engine::tasks::Task<void> CreatCurrentCarModel();
  // Swaps to another car at the old model's world pose. Swaps run one after another: a swap
  // asked for while one runs waits for it. The saved car id changes (and the record is saved)
  // only once the new model is built; an id the car table lacks is refused before anything
  // changes.
  engine::tasks::Task<void> ChangeCarModel(int carItemId);
  bool IsSwapping() const { return swapping_; }

  // The model goes under this object, keeping its world pose.
  void SetOriginParent();

  void SaveCarColorData(const cfg::Color32Cfg& color, int CarItemId);
  void SaveCarData();
  static std::array<std::uint8_t, 4> ConvertColor32ToBytes(const cfg::Color32Cfg& color);
  // A linear colour (components 0 to 1) as the four bytes the record keeps.
  static cfg::Color32Cfg ConvertColor32ToColor32Cfg(const engine::Vec4& color);

  // The record's car data; a fresh default (not in the record) while there is no record.
  ::CarData& CarData();
  ConfigModel& configModel();
  const cfg::LB_CarItem& GetLB_CarItem();
  const cfg::LB_WheelItem& GetLB_WheelItem();
  // Asks the default package to unload the asset of the address if nothing uses it; true when
  // it is unloaded (a developer's check; nothing calls it).
  bool TestReleaseAsset(const std::string& name);
  // Releases every asset the asset loader holds (a developer's check; nothing calls it).
  void TestReleaseAsset();

 private:
  // Builds, sets up and returns the model of a car row (not yet current).
  engine::tasks::Task<engine::Handle<CarModel>> BuildModel(cfg::CarItem row);

  ConfigModel* _configModel = nullptr;
  ::CarData detachedCarData_;
  bool swapping_ = false;
};
