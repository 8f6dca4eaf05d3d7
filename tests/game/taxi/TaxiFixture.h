#pragma once
// The taxi town on the real engine: booted to the player's car, the town "SaiDao" loaded from
// the package, the marker pool built, a game screen's marker parent on the panels' canvas, the
// camera rig, and the car launched at the town's start mark with orders switched on.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/SceneDocument.h"
#include "engine/camera/RegisterCameraComponents.h"
#include "engine/core/EventLog.h"
#include "engine/panels/PanelManager.h"
#include "engine/ui/RegisterUiComponents.h"
#include "engine/ui/UiService.h"
#include "game/assets/BundleStream.h"
#include "game/assets/ResLoader.h"
#include "game/core/UtilsTool.h"
#include "game/screens/RegisterScreenComponents.h"
#include "game/screens/ScreensSetup.h"
#include "game/taxi/CarTaskSystem.h"
#include "game/taxi/NavigationTipManager.h"
#include "game/taxi/RegisterTaxiComponents.h"
#include "game/taxi/UIPhonePanel.h"
#include "game/vehicle/cameras/GameCamera.h"
#include "game/vehicle/cameras/RegisterVehicleCameraComponents.h"
#include "tests/game/assets/AssetContent.h"
#include "tests/game/vehicle/DriveRig.h"
#include "tests/game/vehicle/VehicleFixture.h"
#include "tests/support/SourceFiles.h"
#include "tests/support/TestFolders.h"

namespace taxitest {

// A data folder like the build's whose package leaves out some assets (by address).
inline std::filesystem::path PackageWithout(const std::filesystem::path& root, const std::set<std::string>& removed,
                                            const std::string& passengerTable = {}) {
  namespace fs = std::filesystem;
  const fs::path data = root / "data";
  assettest::ContentFolder content(root / "content");
  const fs::path source = fs::path(ROADTEST_SOURCE_DIR) / "content";
  for (const char* folder : {"templates", "panels", "scenes", "animations", "avatars"}) {
    for (const auto& entry : fs::directory_iterator(source / folder)) {
      if (entry.path().extension() != ".json" || removed.count(entry.path().stem().string())) continue;
      content.Raw(fs::path("content") / folder / entry.path().filename(), testsupport::ReadFile(entry.path()));
    }
  }
  // A passenger table of the test's own goes into a config folder of its own.
  testsupport::LinkBuiltDataButPackage(data, passengerTable.empty() ? std::set<std::string>{} : std::set<std::string>{"Config"});
  if (!passengerTable.empty()) {
    const fs::path bytes = data / "Config" / "bytes";
    fs::create_directories(bytes);
    for (const auto& entry : fs::directory_iterator(testsupport::BuiltDataFolder() / "Config" / "bytes"))
      if (entry.path().stem() != "lb_navigationpassenger") fs::create_symlink(entry.path(), bytes / entry.path().filename());
    std::ofstream(bytes / "lb_navigationpassenger.bytes", std::ios::binary) << passengerTable;
  }
  content.Pack(data, BundleStream::KEY);
  return data;
}

// Collects the event log's "order" events.
struct OrderEvents {
  std::vector<nlohmann::json> events;
  int id;
  OrderEvents() {
    id = engine::EventLog::AddListener([this](const nlohmann::json& e) {
      if (e.value("event", "") == "order") events.push_back(e);
    });
  }
  ~OrderEvents() { engine::EventLog::RemoveListener(id); }
  std::vector<std::string> Stages() const {
    std::vector<std::string> out;
    for (const auto& e : events) out.push_back(e["stage"].get<std::string>());
    return out;
  }
};

class TaxiTest : public ::testing::Test {
 protected:
  // Tests that need other content give their own data folder.
  virtual std::filesystem::path DataFolder() { return testsupport::BuiltDataFolder(); }

  void SetUp() override {
    root = testsupport::ScratchFolder();
    rig = std::make_unique<vehicletest::DriveRig>(root / "save", DataFolder());
    engine::RegisterCameraComponents();
    engine::ui::RegisterUiComponents();
    RegisterScreenComponents();
    RegisterVehicleCameraComponents();
    RegisterTaxiComponents();
    NavigationTipManager::navigationUIParent = nullptr;
    engine::ui::UiService::Get().SetScreenSize(engine::Vec2(1280.0f, 720.0f));
    rig->Boot();
    ScreensSetup::Install();
    LoadTown();
    Instantiate("GameCamera");
    rig->RunToEnd(NavigationTipManager::Instance().InitSelf());
    // The game screen's marker parent: the whole screen, on the panels' canvas.
    engine::Object& screen = engine::panels::PanelManager::Get().levelRoot(engine::panels::PanelLevel::Common);
    engine::Object& parent = screen.AdoptChild(std::make_unique<engine::Object>("NavigationUIParent"));
    auto& rect = parent.AddComponent<engine::ui::RectTransform>();
    rect.SetAnchors(engine::Vec2(0.0f), engine::Vec2(1.0f));
    rect.SetSizeDelta(engine::Vec2(0.0f));
    markerParent.Reset(&parent);
    NavigationTipManager::navigationUIParent = [this] { return markerParent.Get(); };
    engine::Object* start = app().FindObject("StartPos");
    ASSERT_NE(start, nullptr);
    const engine::Vec3 at = start->transform().position();
    const engine::Quat facing = start->transform().rotation();
    rig->Launch(at, facing);
    GameCamera::Instance().SetPlayerCameraActive(PlayerCameraType::First);
    rig->RunSeconds(0.5);
    system().OnEnterGame();
  }
  void TearDown() override {
    NavigationTipManager::navigationUIParent = nullptr;
    rig.reset();
  }

  void LoadTown() {
    auto handle = ResLoader::Instance().LoadAssestSync<engine::assets::SceneDocument>("SaiDao");
    ASSERT_TRUE(handle.has_value());
    engine::Scene& scene = app().CreateScene("SaiDao");
    app().SetActiveScene(scene);
    handle->Get<engine::assets::SceneDocument>()->Build(scene);
    app().RunFrame();  // the order points register when they start
  }
  void Instantiate(const std::string& address) {
    auto handle = ResLoader::Instance().LoadAssestSync<engine::assets::ObjectTemplate>(address);
    ASSERT_TRUE(handle.has_value()) << address;
    handle->Get<engine::assets::ObjectTemplate>()->Instantiate();
  }

  engine::App& app() { return *rig->app; }
  CarTaskSystem& system() { return GetArchitecture().GetSystem<CarTaskSystem>(); }
  CarControler& car() { return rig->car(); }
  NavigationTipManager& markers() { return NavigationTipManager::Instance(); }
  std::vector<NavigationTipItem*> LentMarkers() {
    std::vector<NavigationTipItem*> out;
    for (auto& h : markers().NavigationTipItemPool->GetOutlist())
      if (NavigationTipItem* m = h.Get()) out.push_back(m);
    return out;
  }

  template <class T>
  T Await(engine::tasks::Task<T> task) {
    return rig->RunToEnd(std::move(task));
  }

  // A search whose offer is the pair of points (by index in the town's list), as the random draw
  // would have made it.
  // (The town's list is narrowed to the two points while the search runs.)
  void Offer(int pickup, int destination) {
    auto& pts = system().carTaskPoints->taskTranPoints;
    const auto all = pts;
    pts = {all[static_cast<std::size_t>(pickup)], all[static_cast<std::size_t>(destination)]};
    do {
      ASSERT_TRUE(Await(system().SearchOrderInfo()));
    } while (system().currentPassengerPointTran.Get() != all[static_cast<std::size_t>(pickup)].Get());
    pts = all;
  }

  engine::Object& Point(int index) { return *system().carTaskPoints->taskTranPoints[static_cast<std::size_t>(index)]; }

  // An order point faces the street; the kerb lane's middle lies this far ahead of it, and the
  // lane's traffic runs to the point's right.
  static constexpr float kKerbLane = 3.75f;  // m
  static engine::Quat LaneRotation(const engine::Transform& point) {
    return point.rotation() * engine::EulerToQuat({0.0f, 90.0f, 0.0f});
  }
  // Puts the car in the kerb lane `back` metres before the point, rolling towards it at `speed`.
  void ApproachKerb(engine::Object& point, float back, float speed) {
    const engine::Transform& p = point.transform();
    const engine::Vec3 at = p.TransformPoint({-back, 0.3f, kKerbLane});
    car().transform().SetPositionAndRotation(at, LaneRotation(p));
    rig->body().SetVelocity(p.right() * speed);
    rig->body().SetAngularVelocity(engine::Vec3(0.0f));
  }

  // Rolls on until the car is stopped by its brake (the pedal held from now).
  void BrakeToStop(double seconds = 6.0) {
    rig->Brake(true);
    rig->RunUntil([this] { return rig->Speed() < 0.05f; }, seconds);
  }

  // Drives from the launch through a whole pick-up to the ride-code page.
  void BoardAt(int pickup, int destination) {
    Offer(pickup, destination);
    ASSERT_TRUE(Await(system().StartOneTask()));
    ApproachKerb(Point(pickup), 2.0f, 0.5f);
    BrakeToStop();
    ASSERT_TRUE(rig->RunUntil([this] { return system().stage() == OrderStage::AwaitCode; }, 4.0));
    rig->Brake(false);
  }

  UIPhonePanel* Phone() {
    auto* panels = engine::panels::PanelManager::Find();
    return panels ? panels->Get<UIPhonePanel>() : nullptr;
  }

  std::filesystem::path root;
  std::unique_ptr<vehicletest::DriveRig> rig;
  engine::Handle<engine::Object> markerParent;
};

}  // namespace taxitest
