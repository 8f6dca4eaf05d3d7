// controlsdemo: the driving controls' test screen in the game's window. It boots the game as
// `roadtest` does (same command line), then stages a plain drive: a ground with markers, the
// sun, the camera rig, the test screen "VehicleControlsTest" and the player's car launched at
// the origin in road-test mode. Steer with the on-screen wheel (or A and D), drive with the
// throttle bar or W, brake with the pedal, S or Space, and change gear on the lever.
//
//   controlsdemo [roadtest's options] [--panel NAME] [--gear NAME] [--capture FILE [--capture-after S]]
// --panel opens that panel (the game screen "UIGamePanel", say) instead of the test screen
// "VehicleControlsTest"; --gear clicks that gear on the lever a second after the drive is staged; --capture writes the
// window's picture (PNG) S seconds (default 3) after the drive is staged, then quits.
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "game/core/CarSubject.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/App.h"
#include "engine/graphics/RenderService.h"
#include "engine/panels/PanelManager.h"
#include "engine/graphics/LightComponent.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physicsscene/BoxCollider.h"
#include "engine/render/Image.h"
#include "engine/tasks/Scheduler.h"
#include "engine/ui/Image.h"
#include "game/app/GameRunner.h"
#include "game/assets/ResLoader.h"
#include "game/flow/Main.h"
#include "game/exam/CarPos.h"
#include "game/vehicle/CarControler.h"
#include "game/vehicle/CarManager.h"
#include "game/vehicle/cameras/GameCamera.h"
#include "game/vehicle/controls/UIGear.h"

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

void StageDrive(const std::string& panel) {
  engine::App& app = engine::App::Current();
  // As a drive starts: the home screen's panels close (the home panel hands the display car's
  // model back), the model goes to the car manager, and the home scene gives way to one of the
  // drive's own.
  engine::panels::PanelManager::Get().CloseAll();
  CarManager::Instance().SetOriginParent();
  engine::Scene& drive = app.CreateScene("ControlsDemo");
  app.SetActiveScene(drive);
  for (engine::Scene* scene : app.LoadedScenes())
    if (scene != &drive && scene != &app.persistentScene()) app.UnloadScene(*scene);
  BuildGround(app);
  Instantiate("GameCamera");
  // The test screen stands alone; a game panel opens through the panel manager, as in a drive.
  if (panel == "VehicleControlsTest") Instantiate(panel);
  else engine::panels::PanelManager::Get().Open(panel);
  CarSubject::Instance().setCurrenSubject(Enums::CarCurrentSubject::SubjectThree);
  // One start mark in the middle of the ground.
  engine::Object& course = app.CreateObject("Course");
  engine::Object& mark = course.AdoptChild(std::make_unique<engine::Object>("StartMark"));
  mark.transform().SetPosition({0.0f, 0.3f, 0.0f});
  course.AddComponent<CarPos>().carAllPos = {engine::Handle<engine::Object>(&mark)};
  engine::tasks::Scheduler::Get().Forget(CarControler::Instance().InitGameCar_Lancher(), {}, "controlsdemo launch");
}

// The demo's own options, taken out of the arguments before the game's are read.
struct DemoOptions {
  std::string panel = "VehicleControlsTest";
  std::string gear;
  std::string capture;
  double captureAfter = 3.0;  // s after the drive is staged
};

DemoOptions TakeDemoOptions(std::vector<std::string>& args) {
  DemoOptions demo;
  std::vector<std::string> rest;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool hasValue = i + 1 < args.size();
    if (a == "--panel" && hasValue) demo.panel = args[++i];
    else if (a == "--gear" && hasValue) demo.gear = args[++i];
    else if (a == "--capture" && hasValue) demo.capture = args[++i];
    else if (a == "--capture-after" && hasValue) demo.captureAfter = std::atof(args[++i].c_str());
    else rest.push_back(a);
  }
  args = std::move(rest);
  return demo;
}

// Clicks the lever's button of that gear, as a player would.
void ClickGear(const std::string& name) {
  UIGear* lever = engine::App::Current().FindActiveComponent<UIGear>();
  if (!lever) return;
  for (const auto& button : lever->btns)
    if (button && button->name() == name) button->onClick.Invoke();
}

// Draws the last frame again into the window's back buffer and writes it out.
void Capture(const std::string& path) {
  engine::RenderService& render = engine::RenderService::Get();
  render.renderer().Render(render.lastDrawList());
  engine::render::WritePng(path, engine::render::CaptureTarget(render.renderer(), {}));
  std::cerr << "controlsdemo: wrote " << path << "\n";
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  const DemoOptions demo = TakeDemoOptions(args);
  CommandLine options;
  try {
    options = CommandLine::Parse(args);
  } catch (const std::invalid_argument& e) {
    std::cerr << "controlsdemo: " << e.what() << "\n" << CommandLine::Usage() << "\n";
    return 2;
  }
  bool staged = false;
  bool clicked = false;
  double stagedAt = 0.0;
  try {
    return GameRunner::Run(options, std::cerr, [&] {
      const double now = engine::App::Current().time().time;
      if (!staged && Main::bootDone) {
        staged = true;
        stagedAt = now;
        StageDrive(demo.panel);
      }
      if (!staged) return false;
      if (!demo.gear.empty() && !clicked && now >= stagedAt + 1.0) {
        clicked = true;
        ClickGear(demo.gear);
      }
      if (!demo.capture.empty() && now >= stagedAt + demo.captureAfter) {
        Capture(demo.capture);
        return true;
      }
      return false;
    });
  } catch (const std::exception& e) {
    std::cerr << "controlsdemo: " << e.what() << "\n";
    return 1;
  }
}
