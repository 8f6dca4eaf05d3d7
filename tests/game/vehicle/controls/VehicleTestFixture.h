#pragma once
// A headless runtime for the driving controls and the camera rig: a 1280 x 720 screen, scripted
// input, a fresh architecture container and saved record, and the player car's objects built
// small (driving car with its mounts and front wheel colliders, a car model with its wheels and
// cabin steering wheel, the car manager).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audioscene/AudioSourceComponent.h"
#include "engine/camera/RegisterCameraComponents.h"
#include "engine/core/App.h"
#include "engine/core/StaticResets.h"
#include "engine/graphics/RegisterGraphicsComponents.h"
#include "engine/physicsscene/PhysicsComponents.h"
#include "engine/physicsscene/Rigidbody.h"
#include "engine/physicsscene/WheelCollider.h"
#include "engine/platform/InputScript.h"
#include "engine/platform/InputService.h"
#include "engine/serial/Document.h"
#include "engine/ui/RegisterUiComponents.h"
#include "engine/ui/UiService.h"
#include "game/core/DataManager.h"
#include "game/core/GameArchitecture.h"
#include "game/core/RegisterCoreComponents.h"
#include "game/flow/RegisterFlowComponents.h"
#include "game/vehicle/AllUIControlManager.h"
#include "game/vehicle/CarControler.h"
#include "game/vehicle/CarManager.h"
#include "game/vehicle/CarModel.h"
#include "game/vehicle/cameras/DragRotateCamera.h"
#include "game/vehicle/controls/RegisterVehicleControlComponents.h"
#include "game/vehicle/controls/UIGear.h"
#include "game/vehicle/controls/UISteeringWheel.h"

namespace vehicletest {

inline constexpr float kScreenW = 1280.0f;
inline constexpr float kScreenH = 720.0f;

class VehicleTest : public ::testing::Test {
 protected:
  VehicleTest() {
    engine::StaticResets::RunAll();
    engine::RegisterAudioComponents();
    engine::RegisterGraphicsComponents();
    engine::RegisterPhysicsComponents();
    engine::RegisterCameraComponents();
    engine::ui::RegisterUiComponents();
    RegisterCoreComponents();
    RegisterFlowComponents();
    RegisterVehicleControlComponents();
    engine::InputService::Get().SetBackend(&script);
    engine::ui::UiService::Get().SetScreenSize(engine::Vec2(kScreenW, kScreenH));
  }
  ~VehicleTest() override {
    app.reset();
    engine::StaticResets::RunAll();
  }

  // Builds a document and places it at the scene root, where it wakes.
  engine::Object& Place(const std::string& json) {
    return engine::PlaceTree(engine::ReadObjectDocumentText(json, "test.json"));
  }

  // The saved record, live as after start-up task 1.
  Data& Record() {
    DataManager& dm = DataManager::Instance();
    if (!dm.data) dm.data = std::make_unique<Data>();
    return *dm.data;
  }

  // The driving car: mounts "firstPos" and "secendPos", a rigid body and front wheel colliders.
  CarControler& MakeCar() {
    engine::Object& root = app->CreateObject("Car");
    root.SetActive(false);  // set up like a template before it wakes
    engine::Object& first = root.AdoptChild(std::make_unique<engine::Object>("firstPos"));
    first.transform().SetLocalPosition({-0.35f, 1.2f, 0.1f});
    engine::Object& second = root.AdoptChild(std::make_unique<engine::Object>("secendPos"));
    second.transform().SetLocalPosition({0.0f, 2.5f, -5.0f});
    engine::Object& fl = root.AdoptChild(std::make_unique<engine::Object>("wheel_1"));
    engine::Object& fr = root.AdoptChild(std::make_unique<engine::Object>("wheel_2"));
    auto& body = root.AddComponent<engine::Rigidbody>();
    body.isKinematic = true;
    auto& w1 = fl.AddComponent<engine::WheelCollider>();
    auto& w2 = fr.AddComponent<engine::WheelCollider>();
    CarControler& car = root.AddComponent<CarControler>();
    car.firstPos.Reset(&first);
    car.secendPos.Reset(&second);
    car.wheel_1.Reset(&w1);
    car.wheel_2.Reset(&w2);
    car.rigidbodyCar.Reset(&body);
    root.SetActive(true);
    return car;
  }

  // The car model with its four wheels and cabin steering wheel; wheelbase and track as given.
  CarModel& MakeModel(float wheelbase = 2.6f, float track = 1.6f) {
    engine::Object& root = app->CreateObject("CarModel");
    CarModel& model = root.AddComponent<CarModel>();
    const engine::Vec3 wheelPos[4] = {{-track / 2, 0.3f, wheelbase / 2}, {track / 2, 0.3f, wheelbase / 2},
                                      {-track / 2, 0.3f, -wheelbase / 2}, {track / 2, 0.3f, -wheelbase / 2}};
    for (int i = 0; i < 4; ++i) {
      engine::Object& w = root.AdoptChild(std::make_unique<engine::Object>("Wheel" + std::to_string(i)));
      w.transform().SetLocalPosition(wheelPos[i]);
      model.Wheel_Models.emplace_back(&w);
    }
    engine::Object& cabin = root.AdoptChild(std::make_unique<engine::Object>("SteeringWheel"));
    cabin.transform().SetLocalEulerAngles({20.0f, 0.0f, 0.0f});
    model.SteeringWheel.Reset(&cabin);
    model.AxleWidth = wheelbase;
    model.WheelWidth = track;
    CarManager::Instance().currentAppearanceCarModel.Reset(&model);
    return model;
  }

  // Input positions are screen pixels, y up, as the UI sees them; the script wants y down.
  static engine::Vec2 In(engine::Vec2 screen) { return {screen.x, kScreenH - screen.y}; }
  void Down(int id, engine::Vec2 screen) { script.PointerDown(id, In(screen)); }
  void Move(int id, engine::Vec2 screen) { script.MovePointer(id, In(screen)); }
  void Up(int id, engine::Vec2 screen) { script.PointerUp(id, In(screen)); }
  // The pointer goes to the point first, then goes down there (no movement in the press frame).
  void Press(engine::Vec2 at) {
    Move(0, at);
    Frame();
    Down(0, at);
    Frame();
  }
  void Frame(int n = 1) {
    for (int i = 0; i < n; ++i) app->RunFrame();
  }

  std::unique_ptr<engine::App> app = std::make_unique<engine::App>();
  engine::InputScript script;
};

// A canvas of one unit per pixel.
inline const char* kPixelCanvas = R"("components": [{"type": "Canvas"},
    {"type": "CanvasScaler", "uiScaleMode": "ConstantPixelSize", "scaleFactor": 1}])";

}  // namespace vehicletest
