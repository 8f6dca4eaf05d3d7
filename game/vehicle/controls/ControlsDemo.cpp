// controlsdemo: the driving controls' test screen in the game's window. It boots the game as
// `roadtest` does (same command line), then stages a plain drive: a ground with markers, the
// sun, the camera rig, the test screen "VehicleControlsTest" and the player's car launched at
// the origin in road-test mode. Steer with the on-screen wheel (or A and D), drive with the
// throttle bar or W, brake with the pedal, S or Space, and change gear on the lever.
#include <iostream>
#include <string>
#include <vector>

#include "engine/assets/ObjectTemplate.h"
#include "engine/core/App.h"
#include "engine/graphics/LightComponent.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physicsscene/BoxCollider.h"
#include "engine/tasks/Scheduler.h"
#include "engine/ui/Image.h"
#include "game/app/GameRunner.h"
#include "game/assets/ResLoader.h"
#include "game/core/Main.h"
#include "game/exam/CarPos.h"
#include "game/vehicle/CarControler.h"
#include "game/vehicle/VehicleHooks.h"
#include "game/vehicle/cameras/GameCamera.h"

namespace {

void Instantiate(const std::string& address) {
  auto handle = ResLoader::Instance().LoadAssestSync<engine::assets::ObjectTemplate>(address);
  auto asset = handle ? handle->Get<engine::assets::ObjectTemplate>() : nullptr;
  if (!asset) throw std::runtime_error("controlsdemo: the template \"" + address + "\" could not be loaded");
  asset->Instantiate();
}

void BuildGround(engine::App& app) {
  engine::Object& ground = app.CreateObject("Ground");
  ground.transform().SetPosition({0.0f, -0.5f, 0.0f});
  auto& floor = ground.AddComponent<engine::MeshRenderer>();
  floor.mesh = engine::PrimitiveType::Box;
  floor.size = {400.0f, 1.0f, 400.0f};
  floor.color = {0.32f, 0.36f, 0.34f, 1.0f};
  ground.AddComponent<engine::BoxCollider>().size = {400.0f, 1.0f, 400.0f};
  // Posts every 10 m, so movement and turns show.
  for (int x = -100; x <= 100; x += 10)
    for (int z = -100; z <= 100; z += 10) {
      if (x == 0 && z == 0) continue;
      engine::Object& post = app.CreateObject("Post");
      post.transform().SetPosition({static_cast<float>(x), 0.5f, static_cast<float>(z)});
      auto& mesh = post.AddComponent<engine::MeshRenderer>();
      mesh.size = {0.3f, 1.0f, 0.3f};
      mesh.color = (x + z) % 20 == 0 ? engine::render::Color{0.9f, 0.55f, 0.1f, 1.0f} : engine::render::Color{0.85f, 0.85f, 0.8f, 1.0f};
    }
  engine::Object& sun = app.CreateObject("Sun");
  sun.transform().SetEulerAngles({50.0f, 30.0f, 0.0f});
  sun.AddComponent<engine::LightComponent>().intensity = 1.1f;
}

void StageDrive() {
  engine::App& app = engine::App::Current();
  BuildGround(app);
  Instantiate("GameCamera");
  Instantiate("VehicleControlsTest");
  VehicleHooks::currentSubject = [] { return Enums::CarCurrentSubject::SubjectThree; };
  // One start mark in the middle of the ground.
  engine::Object& course = app.CreateObject("Course");
  engine::Object& mark = course.AdoptChild(std::make_unique<engine::Object>("StartMark"));
  mark.transform().SetPosition({0.0f, 0.3f, 0.0f});
  course.AddComponent<CarPos>().carAllPos = {engine::Handle<engine::Object>(&mark)};
  engine::tasks::Scheduler::Get().Forget(CarControler::Instance().InitGameCar_Lancher(), {}, "controlsdemo launch");
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  CommandLine options;
  try {
    options = CommandLine::Parse(args);
  } catch (const std::invalid_argument& e) {
    std::cerr << "controlsdemo: " << e.what() << "\n" << CommandLine::Usage() << "\n";
    return 2;
  }
  bool staged = false;
  try {
    return GameRunner::Run(options, std::cerr, [&staged] {
      if (!staged && Main::bootDone) {
        staged = true;
        StageDrive();
      }
      return false;
    });
  } catch (const std::exception& e) {
    std::cerr << "controlsdemo: " << e.what() << "\n";
    return 1;
  }
}
