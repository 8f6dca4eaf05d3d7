#pragma once
// The real player's car driven headless: a fresh runtime over the build's data folder, the boot's
// record, table and package tasks, start-up task 5 (the car from "CarBase" and the current car
// model), a ground to drive on, and the drive's launch onto a start mark. Tests and the vehicle
// benchmark share it; it needs no test framework.
#include "../../support/GameStatics.h"
#include <cmath>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>

#include <glm/geometric.hpp>

#include "engine/audioscene/AudioSourceComponent.h"
#include "engine/core/App.h"
#include "engine/graphics/RegisterGraphicsComponents.h"
#include "engine/physicsscene/PhysicsComponents.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/store/DataFolder.h"
#include "engine/store/Prefs.h"
#include "engine/store/Settings.h"
#include "engine/tasks/Scheduler.h"
#include "engine/tasks/Task.h"
#include "game/assets/ConfigModel.h"
#include "game/assets/GameQueryServices.h"
#include "game/assets/InitializePackage.h"
#include "game/assets/RegisterAssetComponents.h"
#include "game/assets/SpriteTool.h"
#include "game/assets/StreamingAssetsHelper.h"
#include "game/core/DataManager.h"
#include "game/core/GameArchitecture.h"
#include "game/core/LocalizationMgr.h"
#include "game/flow/Main.h"
#include "game/core/RegisterCoreComponents.h"
#include "game/flow/RegisterFlowComponents.h"
#include "game/exam/CarPos.h"
#include "game/exam/RegisterExamComponents.h"
#include "game/vehicle/AllUIControlManager.h"
#include "game/vehicle/CarControler.h"
#include "game/vehicle/CarGearManager.h"
#include "game/vehicle/CarLightManager.h"
#include "game/vehicle/CarManager.h"
#include "game/vehicle/RegisterVehicleComponents.h"
#include "engine/camera/RegisterCameraComponents.h"
#include "engine/panels/PanelManager.h"
#include "engine/ui/RegisterUiComponents.h"
#include "game/screens/RegisterScreenComponents.h"
#include "game/screens/ScreensSetup.h"
#include "game/screens/UIGamePanel.h"
#include "game/vehicle/controls/RegisterVehicleControlComponents.h"

namespace vehicletest {

inline constexpr float kKmh = 1.0f / 3.6f;             // m/s per km/h
inline constexpr float kTenPercentDegrees = 5.710593f;  // the angle of a 10 % grade

// Every component kind the car's templates use.
inline void RegisterCarComponents() {
  engine::RegisterAudioComponents();
  engine::RegisterGraphicsComponents();
  engine::RegisterPhysicsComponents();
  RegisterCoreComponents();
  RegisterFlowComponents();
  RegisterAssetComponents();
  RegisterVehicleComponents();
  RegisterExamComponents();
}

// The game's process-wide state back to a fresh start.
inline void ResetGameState() { testsupport::ResetGameStatics(); }

class DriveRig {
 public:
  // A runtime whose saved record lives in `persistentFolder` and whose read-only data is
  // `dataFolder` (the build's).
  DriveRig(const std::filesystem::path& persistentFolder, const std::filesystem::path& dataFolder) {
    engine::DataFolder::SetPersistent(persistentFolder);
    engine::DataFolder::SetReadOnly(dataFolder);
    engine::NetworkReachability::SetProbe([] { return engine::Reachability::ViaLocalAreaNetwork; });
    engine::SystemLanguageInfo::SetLocaleOverride("en_US.UTF-8");
    ResetGameState();
    RegisterCarComponents();
    app = std::make_unique<engine::App>();
  }
  ~DriveRig() {
    app.reset();
    ResetGameState();
    engine::NetworkReachability::SetProbe(nullptr);
    engine::SystemLanguageInfo::SetLocaleOverride("");
  }
  DriveRig(const DriveRig&) = delete;
  DriveRig& operator=(const DriveRig&) = delete;

  // Runs frames until the task has finished; rethrows its failure. Throws when it takes longer
  // than `maxFrames`.
  template <class T>
  T RunToEnd(engine::tasks::Task<T> task, int maxFrames = 600) {
    auto outcome = std::make_shared<Outcome<T>>();
    engine::tasks::Scheduler::Get().Forget(Capture<T>(std::move(task), outcome));
    for (int i = 0; i < maxFrames && !outcome->done; ++i) app->RunFrame();
    if (!outcome->done) throw std::runtime_error("a task did not finish within " + std::to_string(maxFrames) + " frames");
    if (outcome->error) std::rethrow_exception(outcome->error);
    if constexpr (!std::is_void_v<T>) return std::move(*outcome->value);
  }

  // Start-up tasks 1, 2 and 4: the record, the tables, the package.
  void BootToPackage() {
    RunToEnd(DataManager::Instance().InitData());
    RunToEnd(GetArchitecture().GetModel<ConfigModel>().InitConfig());
    auto& package = app->CreateObject("Main").AddComponent<InitializePackage>();
    RunToEnd(package.Init());
  }
  // Start-up task 5 on top: the car (inactive) and the current model.
  void Boot() {
    BootToPackage();
    RunToEnd(Main::InitGameGo());
  }

  // A flat static ground whose top is y = 0.
  engine::Object& Ground(const std::string& tag = "Ground") {
    engine::Object& ground = app->CreateObject("Ground");
    ground.SetTag(tag);
    auto& box = ground.AddComponent<engine::BoxCollider>();
    box.center = {0.0f, -1.0f, 0.0f};
    box.size = {600.0f, 2.0f, 600.0f};
    return ground;
  }
  // A long straight road for top speeds: a triangle strip `width` wide from z = -length/2 to
  // +length/2 on y = 0, in 50 m pieces (a box thousands of metres long makes wheel rays noisy).
  engine::Object& Road(float length, float width = 40.0f) {
    engine::Object& road = app->CreateObject("Road");
    road.SetTag("Ground");
    auto& mesh = road.AddComponent<engine::MeshCollider>();
    const int pieces = static_cast<int>(std::ceil(length / 50.0f));
    for (int i = 0; i <= pieces; ++i) {
      const float z = -length * 0.5f + length * static_cast<float>(i) / static_cast<float>(pieces);
      mesh.vertices.push_back({-width * 0.5f, 0.0f, z});
      mesh.vertices.push_back({width * 0.5f, 0.0f, z});
    }
    for (int i = 0; i < pieces; ++i) {
      const int a = 2 * i;
      mesh.indices.insert(mesh.indices.end(), {a, a + 2, a + 1, a + 1, a + 2, a + 3});
    }
    return road;
  }
  // A 10 % ramp rising towards +z: 12 m wide, `length` long, its foot at z = footZ on y = 0.
  engine::Object& TenPercentRamp(float footZ, float length) {
    engine::Object& ramp = app->CreateObject("Hill");
    ramp.transform().SetPosition({0.0f, 0.0f, footZ + length * 0.5f});
    auto& wedge = ramp.AddComponent<engine::RampCollider>();
    wedge.size = {12.0f, length * 0.1f, length};
    wedge.center = {0.0f, length * 0.05f, 0.0f};
    return ramp;
  }

  // The drive's launch with the course's one start mark at a pose.
  void Launch(const engine::Vec3& position, const engine::Quat& rotation = engine::QuatIdentity()) {
    StartMark().transform().SetPositionAndRotation(position, rotation);
    RunToEnd(car().InitGameCar_Lancher());
  }
  // A course of one start mark, made on first use.
  engine::Object& StartMark() {
    if (engine::Object* mark = startMark_.Get()) return *mark;
    engine::Object& course = app->CreateObject("Course");
    engine::Object& mark = course.AdoptChild(std::make_unique<engine::Object>("StartMark"));
    course.AddComponent<CarPos>().carAllPos = {engine::Handle<engine::Object>(&mark)};
    startMark_.Reset(&mark);
    return mark;
  }

  // The game screen from the package, as the start command opens it before the launch.
  UIGamePanel& OpenGameScreen() {
    engine::ui::RegisterUiComponents();
    engine::RegisterCameraComponents();
    RegisterScreenComponents();
    RegisterVehicleControlComponents();
    ScreensSetup::Install();
    return engine::panels::PanelManager::Get().Open<UIGamePanel>();
  }

  CarControler& car() { return CarControler::Instance(); }
  CarGearManager& gears() { return CarGearManager::Instance(); }
  CarModel& model() {
    CarModel* m = CarManager::Instance().currentAppearanceCarModel.Get();
    if (!m) throw std::runtime_error("there is no current car model");
    return *m;
  }
  engine::Rigidbody& body() { return *car().rigidbodyCar; }
  float Speed() { return glm::length(body().velocity()); }
  float ForwardSpeed() { return glm::dot(body().velocity(), car().transform().forward()); }

  // Full (or partial) throttle held, as the throttle bar holds it.
  void Throttle(float ratio) {
    car().currentThrottleRatio = ratio;
    car().SetThrottle(ratio != 0.0f);
  }
  void Brake(bool held) { car().SetBrake(held); }

  void RunSeconds(double seconds) { app->RunSeconds(seconds); }
  void RunFrames(int frames) { app->RunFrames(frames); }
  double Now() const { return app->time().time; }

  // Runs until `done` answers true, at most `seconds`; false when the time ran out.
  bool RunUntil(const std::function<bool()>& done, double seconds) {
    const double end = Now() + seconds;
    while (Now() < end) {
      if (done()) return true;
      app->RunFrame();
    }
    return done();
  }

  std::unique_ptr<engine::App> app;

 private:
  engine::Handle<engine::Object> startMark_;
  template <class T>
  struct Outcome {
    bool done = false;
    std::optional<std::conditional_t<std::is_void_v<T>, char, T>> value;
    std::exception_ptr error;
  };
  template <class T>
  static engine::tasks::Task<void> Capture(engine::tasks::Task<T> task, std::shared_ptr<Outcome<T>> out) {
    try {
      if constexpr (std::is_void_v<T>) co_await task;
      else out->value.emplace(co_await task);
    } catch (...) {
      out->error = std::current_exception();
    }
    out->done = true;
  }
};

}  // namespace vehicletest
