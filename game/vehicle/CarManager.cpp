/*
 * Builds the player's car model from a row of the car table and swaps it for another in the same
 * place. BuildModel loads the template, instantiates a copy out of sight and has the model set
 * itself up; CreatCurrentCarModel and ChangeCarModel then make the result current. Both replace
 * currentAppearanceCarModel only after the build has succeeded, so a failed load leaves the
 * earlier model current. The chosen car and the body colours are written to the data record and
 * saved from there.
 */
#include "game/vehicle/CarManager.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/AssetRuntime.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/tasks/Awaiters.h"
#include "game/assets/ResLoader.h"
#include "game/core/DataManager.h"
#include "game/core/GameArchitecture.h"
#include "game/vehicle/VehicleError.h"

using engine::Handle;
using engine::Log;
using engine::Object;
using engine::tasks::Task;

namespace {
// Where a new model waits, out of sight, until it is mounted somewhere.
const engine::Vec3 kOutOfSight{0.0f, -10000.0f, 0.0f};
}  // namespace

ConfigModel& CarManager::configModel() {
  if (!_configModel) _configModel = &GetArchitecture().GetModel<ConfigModel>();
  return *_configModel;
}

::CarData& CarManager::CarData() {
  DataManager* records = DataManager::InstanceNotAutoCreate();
  if (records && records->data) return records->data->carData;
  // Without a loaded record the caller gets defaults in a scratch member that is reset on each
  // such call: anything written to it is lost at the next call, and a reference kept from an
  // earlier call sees the reset.
  detachedCarData_ = ::CarData();
  return detachedCarData_;
}

const cfg::LB_CarItem& CarManager::GetLB_CarItem() {
  if (!configModel().tables) throw VehicleError("car table: the configuration tables are not loaded");
  return configModel().tables->LBCarItem();
}

const cfg::LB_WheelItem& CarManager::GetLB_WheelItem() {
  if (!configModel().tables) throw VehicleError("wheel table: the configuration tables are not loaded");
  return configModel().tables->LBWheelItem();
}

Task<void> CarManager::RefreshCurrentCarModel() { co_await CreatCurrentCarModel(); }

Task<void> CarManager::CreatCurrentCarModel() {
  const cfg::CarItem row = configModel().GetCarItemOrDefault(CarData().currentCarItemId);
  Handle<CarModel> model = co_await BuildModel(row);
  currentAppearanceCarModel = model;
}

Task<Handle<CarModel>> CarManager::BuildModel(cfg::CarItem row) {
  Log::Warning("当前车辆模型=>" + row.CarName);
  // The manager may be destroyed while the load is awaited, so this handle is taken first and
  // tested before `this` is used again.
  Handle<CarManager> self(this);
  const auto handle = co_await ResLoader::Instance().LoadAssestAsync<engine::assets::ObjectTemplate>(row.CarName);
  auto carTemplate = handle ? handle->Get<engine::assets::ObjectTemplate>() : nullptr;
  if (!carTemplate)
    throw VehicleError("car template '" + row.CarName + "' (car row " + std::to_string(row.Id) + ") could not be loaded");
  if (!self) throw VehicleError("car template '" + row.CarName + "': the car manager is gone");
  Object& copy = carTemplate->Instantiate(&transform());
  copy.transform().SetPosition(kOutOfSight);
  Log::Warning("当前车辆模型物体名称" + copy.name());
  CarModel* model = copy.GetComponent<CarModel>();
  if (!model) {
    // The copy is already in the scene, so it has to be removed before the error leaves.
    engine::App::Current().Destroy(copy);
    throw VehicleError("car template '" + row.CarName + "' has no CarModel on its root");
  }
  Handle<CarModel> built(model);
  // The object may be destroyed while InitItem is awaited; the handle lets the clean-up tell,
  // where the plain reference `copy` could not.
  Handle<Object> builtObject(&copy);
  try {
    co_await model->InitItem(row);
  } catch (...) {
    // A half-built model never becomes current.
    if (Object* o = builtObject.Get()) engine::App::Current().Destroy(*o);
    throw;
  }
  co_return built;
}

Task<void> CarManager::ChangeCarModel(int carItemId) {
  // One swap at a time, in the order they were asked for.
  while (swapping_) {
    engine::tasks::WaitUntil previousSwap{[this] { return !swapping_; }};
    co_await previousSwap;
  }
  // Read after the wait, because the swap before may have replaced the model. Two quick requests
  // for car 3 build it once: the second finds Id 3 current and returns.
  CarModel* current = currentAppearanceCarModel.Get();
  if (current && current->currentCarItem && current->currentCarItem->Id == carItemId) {
    Log::Warning("现在就是这车" + std::to_string(carItemId));
    co_return;
  }
  const auto row = GetLB_CarItem().GetOrDefault(carItemId);
  if (!row) throw VehicleError("car swap: the car table has no car " + std::to_string(carItemId));

  // Nothing is awaited between the end of the loop and this line, so waiters resumed one after
  // another cannot both get through.
  swapping_ = true;
  struct Done {
    bool& flag;
    // Clears the flag on success and on every exception alike; a flag left set would keep all
    // later swaps waiting forever.
    ~Done() { flag = false; }
  } done{swapping_};

  // With no current model the snapshot stays empty, and the steps below then skip the pose, the
  // destruction and the release.
  const CarModelSnapshot snapshot = current ? current->Clone() : CarModelSnapshot{};
  Handle<CarModel> model = co_await BuildModel(*row);
  CarModel* built = model.Get();
  if (!built) throw VehicleError("car swap: the new model of car " + std::to_string(carItemId) + " is gone");
  // The new car stands where the old one stood, under this object.
  built->transform().SetParent(&transform(), true);
  if (snapshot.selfObject) built->transform().SetPositionAndRotation(snapshot.postion, snapshot.rotation);
  currentAppearanceCarModel = model;
  if (Object* old = snapshot.selfObject.Get()) engine::App::Current().Destroy(*old);
  // Two car rows can share one CarName; the new car then stands on the same template, which must
  // not be released. Otherwise the release follows the old object's destruction.
  if (snapshot.currentCarItem && snapshot.currentCarItem->CarName != row->CarName)
    ResLoader::Instance().ReleaseAsset(snapshot.currentCarItem->CarName);
  // Recorded last, so a swap that throws earlier leaves the saved id naming the old car.
  CarData().currentCarItemId = carItemId;
  SaveCarData();
}

void CarManager::SetOriginParent() {
  if (CarModel* model = currentAppearanceCarModel.Get()) model->transform().SetParent(&transform(), true);
}

void CarManager::SaveCarColorData(const cfg::Color32Cfg& color, int CarItemId) {
  CarData().carItemBodyColorDict[CarItemId] = color;
  SaveCarData();
}

void CarManager::SaveCarData() {
  if (DataManager* records = DataManager::InstanceNotAutoCreate()) records->SaveData();
}

std::array<std::uint8_t, 4> CarManager::ConvertColor32ToBytes(const cfg::Color32Cfg& color) {
  return {color.R, color.G, color.B, color.A};
}

cfg::Color32Cfg CarManager::ConvertColor32ToColor32Cfg(const engine::Vec4& color) {
  const auto byte = [](float c) {
    // Clamping comes before scaling, so 1.2 gives 255 and -0.1 gives 0 instead of wrapping in the
    // byte. Halves round up: 0.5 becomes 127.5 and then 128.
    return static_cast<std::uint8_t>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f));
  };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

bool CarManager::TestReleaseAsset(const std::string& name) {
  auto* runtime = engine::assets::AssetRuntime::Find();
  engine::assets::AssetPackage* package = runtime ? runtime->StartedDefaultPackage() : nullptr;
  if (!package) {
    Log::Warning("释放资源失败：" + name + "（资源包尚未启动）");
    return false;
  }
  // False covers both an asset still in use and, above, a package not yet started; only the log
  // tells them apart.
  const bool unloaded = package->TryUnloadUnusedAsset(name);
  if (!unloaded) Log::Warning("资源仍在使用，未释放：" + name);
  return unloaded;
}

void CarManager::TestReleaseAsset() { ResLoader::Instance().ReleaseAllAssets(); }
