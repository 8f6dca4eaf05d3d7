// gamescreendemo: the game screen in the game's window. It boots the game as `roadtest` does
// (same command line), then stages a drive on a yard with lane lines and coloured posts behind
// the car (so the mirrors have something to show), opens the game screen, launches the car and,
// with `--shot FILE`, writes the frame drawn after `--after` seconds as a PNG and quits. With
// `--settings` the in-drive settings are open in the picture; `--mode` picks the mode
// (SubjectTwo, SubjectThree, SaiDao).
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/ObjectTemplate.h"
#include "engine/core/App.h"
#include "engine/graphics/LightComponent.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/RenderService.h"
#include "engine/panels/PanelManager.h"
#include "engine/physicsscene/BoxCollider.h"
#include "engine/render/Image.h"
#include "engine/tasks/Scheduler.h"
#include "game/app/GameRunner.h"
#include "game/assets/ResLoader.h"
#include "game/core/CarSubject.h"
#include "game/core/Main.h"
#include "game/screens/UIGamePanel.h"
#include "game/screens/UIGameSetPanel.h"
#include "game/vehicle/CarControler.h"
#include "game/vehicle/VehicleHooks.h"

namespace {

// An empty shot means no picture is taken and the demo runs on. after counts seconds from the
// staging of the drive, not from the start of the program, so a slow boot does not eat into it.
struct DemoOptions {
  std::string shot;
  double after = 2.0;
  bool settings = false;
  Enums::CarCurrentSubject mode = Enums::CarCurrentSubject::SubjectThree;
};

// Loads synchronously, so the object exists when this returns. A missing template throws with its
// address in the text, since the scene is of no use without it.
void Instantiate(const std::string& address) {
  auto handle = ResLoader::Instance().LoadAssestSync<engine::assets::ObjectTemplate>(address);
  auto asset = handle ? handle->Get<engine::assets::ObjectTemplate>() : nullptr;
  if (!asset) throw std::runtime_error("gamescreendemo: the template \"" + address + "\" could not be loaded");
  asset->Instantiate();
}

// Adds a mesh and no collider, so these boxes are scenery to the physics. The position is the
// box's centre: a post 1.2 m high stands on the ground at y = 0.6.
void Box(engine::App& app, const char* name, engine::Vec3 at, engine::Vec3 size, engine::render::Color color) {
  engine::Object& o = app.CreateObject(name);
  o.transform().SetPosition(at);
  auto& mesh = o.AddComponent<engine::MeshRenderer>();
  mesh.mesh = engine::PrimitiveType::Box;
  mesh.size = size;
  mesh.color = color;
}

void BuildYard(engine::App& app) {
  engine::Object& ground = app.CreateObject("Ground");
  // The slab is 1 m thick and centred at -0.5, which puts its top at y = 0, the level the other
  // heights are counted from. The collider has the same size as the mesh, so the car stands on
  // what is seen.
  ground.transform().SetPosition({0.0f, -0.5f, 0.0f});
  auto& floor = ground.AddComponent<engine::MeshRenderer>();
  floor.mesh = engine::PrimitiveType::Box;
  floor.size = {400.0f, 1.0f, 400.0f};
  floor.color = {0.3f, 0.31f, 0.33f, 1.0f};
  ground.AddComponent<engine::BoxCollider>().size = {400.0f, 1.0f, 400.0f};
  // A lane 3.5 m wide with dashed centre line, running far behind and ahead of the car.
  for (float x : {-1.75f, 5.25f}) Box(app, "Edge", {x, 0.005f, 0.0f}, {0.15f, 0.01f, 300.0f}, {0.95f, 0.95f, 0.9f, 1.0f});
  // Dashes 2 m long every 6 m leave gaps of 4 m; z runs from -150 to 144, which makes 50 of them.
  // At x = 1.75 they lie midway between the edge lines at -1.75 and 5.25, so the car at x = 0 is
  // in the middle of its lane.
  for (float z = -150.0f; z < 150.0f; z += 6.0f) Box(app, "Dash", {1.75f, 0.005f, z}, {0.15f, 0.01f, 2.0f}, {0.95f, 0.85f, 0.2f, 1.0f});
  // Posts and houses on both sides, behind and ahead.
  for (float z = -60.0f; z <= 60.0f; z += 12.0f) {
    Box(app, "PostL", {-4.0f, 0.6f, z}, {0.3f, 1.2f, 0.3f}, {0.9f, 0.4f, 0.1f, 1.0f});
    Box(app, "PostR", {8.0f, 0.6f, z}, {0.3f, 1.2f, 0.3f}, {0.2f, 0.5f, 0.9f, 1.0f});
    Box(app, "HouseL", {-12.0f, 3.0f, z}, {6.0f, 6.0f, 8.0f}, {0.82f, 0.72f, 0.6f, 1.0f});
    Box(app, "HouseR", {16.0f, 2.5f, z}, {6.0f, 5.0f, 8.0f}, {0.65f, 0.75f, 0.62f, 1.0f});
  }
  // Stands 12 m behind the car's place in the same lane, where the mirrors can catch it.
  Box(app, "Follower", {0.0f, 0.75f, -12.0f}, {1.8f, 1.5f, 4.2f}, {0.85f, 0.1f, 0.1f, 1.0f});
  engine::Object& sun = app.CreateObject("Sun");
  sun.transform().SetEulerAngles({50.0f, 30.0f, 0.0f});
  sun.AddComponent<engine::LightComponent>().intensity = 1.1f;
}

// Called once, after the boot. The yard, the camera and the mode are in place before the panel
// opens and the launch starts, so both find them ready.
void StageDrive(const DemoOptions& demo) {
  engine::App& app = engine::App::Current();
  BuildYard(app);
  Instantiate("GameCamera");
  const Enums::CarCurrentSubject mode = demo.mode;
  CarSubject::Instance().setCurrenSubject(mode);
  // Only stored here. When called it looks up the car and puts it at the yard's origin, 0.3 m
  // above the ground, unturned; clearing the velocity keeps earlier motion from carrying over.
  VehicleHooks::setPosAction = [] {
    CarControler& car = CarControler::Instance();
    car.transform().SetPositionAndRotation({0.0f, 0.3f, 0.0f}, engine::QuatIdentity());
    if (auto* body = car.rigidbodyCar.Get()) body->SetVelocity(engine::Vec3(0.0f));
  };
  engine::panels::PanelManager::Get().Open<UIGamePanel>();
  // The launch is a routine that runs on in the scheduler; nothing here waits for it to end.
  engine::tasks::Scheduler::Get().Forget(CarControler::Instance().InitGameCar_Lancher(), {}, "gamescreendemo launch");
}

// Draws the last frame's draw list again into an off-screen target of the window's size and reads
// the pixels back from there. The target must live until ReadPixels has returned.
void Shoot(const std::string& path) {
  auto& render = engine::RenderService::Get();
  auto& renderer = render.renderer();
  const engine::render::PixelSize size = renderer.TargetSize({});
  const auto target = renderer.CreateRenderTarget(size.width, size.height);
  renderer.Render(render.lastDrawList(), target);
  engine::render::Image image;
  image.width = size.width;
  image.height = size.height;
  image.rgba = renderer.ReadPixels(target, {0, 0, size.width, size.height});
  renderer.DestroyRenderTarget(target);
  engine::render::WritePng(path, image);
  std::cout << "gamescreendemo: wrote " << path << "\n";
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args;
  DemoOptions demo;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // An option that needs a value is taken only when another argument follows. Otherwise it falls
    // through to args, and CommandLine::Parse gets to judge it with the game's own options.
    if (a == "--shot" && i + 1 < argc) demo.shot = argv[++i];
    else if (a == "--after" && i + 1 < argc) demo.after = std::stod(argv[++i]);
    else if (a == "--settings") demo.settings = true;
    else if (a == "--mode" && i + 1 < argc) {
      const std::string m = argv[++i];
      // Any name other than SubjectTwo and SaiDao, misspelt ones included, gives SubjectThree.
      demo.mode = m == "SubjectTwo" ? Enums::CarCurrentSubject::SubjectTwo
                  : m == "SaiDao"   ? Enums::CarCurrentSubject::SaiDao
                                    : Enums::CarCurrentSubject::SubjectThree;
    } else args.push_back(a);
  }
  CommandLine options;
  try {
    options = CommandLine::Parse(args);
  } catch (const std::invalid_argument& e) {
    std::cerr << "gamescreendemo: " << e.what() << "\n" << CommandLine::Usage() << "\n";
    // Exit code 2 marks a bad command line; an exception during the run gives 1.
    return 2;
  }
  std::optional<double> stagedAt;
  bool settingsOpen = false;
  try {
    return GameRunner::Run(options, std::cerr, [&] {
      engine::App& app = engine::App::Current();
      // The callback is asked repeatedly while the game runs. An empty stagedAt means the drive is
      // not staged yet, so filling it here also keeps StageDrive from running twice.
      if (!stagedAt && Main::bootDone) {
        stagedAt = app.time().time;
        StageDrive(demo);
      }
      if (!stagedAt) return false;
      const double since = app.time().time - *stagedAt;
      // Opened at half the delay so the panel has time to appear in the picture: with the default
      // of 2 s it opens after 1 s and the shot follows after 2 s.
      if (demo.settings && !settingsOpen && since > demo.after * 0.5) {
        settingsOpen = true;
        engine::panels::PanelManager::Get().Open<UIGameSetPanel>();
      }
      if (!demo.shot.empty() && since > demo.after) {
        Shoot(demo.shot);
        return true;
      }
      return false;
    });
  } catch (const std::exception& e) {
    std::cerr << "gamescreendemo: " << e.what() << "\n";
    return 1;
  }
}
