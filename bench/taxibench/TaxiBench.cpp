// Prints the frame time of the taxi town drawn on the OpenGL backend at 1280 x 720 (an offscreen
// or hidden window): the town "SaiDao", the player's car in it with a passenger waiting and a
// marker shown, the game screen and the phone open. Never fails on a number.
//
//   taxibench [FRAMES] [--shots DIR]
//
// With --shots it also walks one order through and writes a picture of each moment (the town
// from the driver's seat with a marker, the passenger standing, seated and walking off, every
// page of the phone) into DIR, and one of every passenger body standing side by side.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/SceneDocument.h"
#include "engine/camera/RegisterCameraComponents.h"
#include "engine/graphics/CameraComponent.h"
#include "engine/graphics/RenderService.h"
#include "engine/panels/PanelManager.h"
#include "engine/platform/Window.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Image.h"
#include "engine/ui/RegisterUiComponents.h"
#include "engine/ui/UiService.h"
#include "game/assets/ConfigModel.h"
#include "game/assets/ResLoader.h"
#include "game/core/CarSubject.h"
#include "game/core/DataManager.h"
#include "game/core/UtilsTool.h"
#include "game/screens/RegisterScreenComponents.h"
#include "game/screens/ScreensSetup.h"
#include "game/screens/UIGamePanel.h"
#include "game/taxi/CarTaskSystem.h"
#include "game/taxi/NavigationTipManager.h"
#include "game/taxi/RegisterTaxiComponents.h"
#include "game/taxi/UIPhonePanel.h"
#include "game/vehicle/cameras/GameCamera.h"
#include "game/vehicle/cameras/RegisterVehicleCameraComponents.h"
#include "game/vehicle/controls/RegisterVehicleControlComponents.h"
#include "tests/game/vehicle/DriveRig.h"

namespace {

using vehicletest::DriveRig;

double Ms(std::chrono::steady_clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

class Town {
 public:
  Town(const std::filesystem::path& save, engine::Window& window) : rig(save, ROADTEST_DATA_DIR) {
    engine::RegisterCameraComponents();
    engine::ui::RegisterUiComponents();
    RegisterScreenComponents();
    RegisterVehicleCameraComponents();
    RegisterVehicleControlComponents();
    RegisterTaxiComponents();
    engine::RenderService::Get().SetRenderer(std::make_unique<engine::render::GlRenderer>(window));
    engine::ui::UiService::Get().SetScreenSize(engine::Vec2(1280.0f, 720.0f));
    rig.Boot();
    ScreensSetup::Install();
    CarSubject::Instance().setCurrenSubject(Enums::CarCurrentSubject::SaiDao);
    rig.RunToEnd(NavigationTipManager::Instance().InitSelf());
    auto scene = ResLoader::Instance().LoadAssestSync<engine::assets::SceneDocument>("SaiDao");
    engine::Scene& town = rig.app->CreateScene("SaiDao");
    rig.app->SetActiveScene(town);
    scene->Get<engine::assets::SceneDocument>()->Build(town);
    ResLoader::Instance().LoadAssestSync<engine::assets::ObjectTemplate>("GameCamera")->Get<engine::assets::ObjectTemplate>()->Instantiate();
    rig.RunFrames(2);
    engine::panels::PanelManager::Get().Open<UIGamePanel>();
    engine::Object* start = rig.app->FindObject("StartPos");
    rig.Launch(start->transform().position(), start->transform().rotation());
    system().OnEnterGame();
    rig.RunSeconds(1.0);
  }

  CarTaskSystem& system() { return GetArchitecture().GetSystem<CarTaskSystem>(); }
  engine::Object& Point(int i) { return *system().carTaskPoints->taskTranPoints[static_cast<std::size_t>(i)]; }

  // An offer of two given points (the town's list narrowed while the search runs).
  void Offer(int pickup, int destination) {
    auto& pts = system().carTaskPoints->taskTranPoints;
    const auto all = pts;
    pts = {all[static_cast<std::size_t>(pickup)], all[static_cast<std::size_t>(destination)]};
    do rig.RunToEnd(system().SearchOrderInfo());
    while (system().currentPassengerPointTran.Get() != all[static_cast<std::size_t>(pickup)].Get());
    pts = all;
  }
  // The car in the kerb lane `back` metres before the point (which faces the street; the lane's
  // traffic runs to its right), `side` metres out from it.
  void Place(engine::Object& point, float back, float side = 3.75f) {
    const engine::Transform& p = point.transform();
    rig.car().transform().SetPositionAndRotation(p.TransformPoint({-back, 0.3f, side}),
                                                 p.rotation() * engine::EulerToQuat({0.0f, 90.0f, 0.0f}));
    rig.body().SetVelocity(engine::Vec3(0.0f));
    rig.body().SetAngularVelocity(engine::Vec3(0.0f));
  }
  UIPhonePanel& Phone() { return engine::panels::PanelManager::Get().Open<UIPhonePanel>(); }
  void ClosePhone() { engine::panels::PanelManager::Get().Hide<UIPhonePanel>(); }

  DriveRig rig;
};

void Shot(Town& town, const std::filesystem::path& file) {
  town.rig.app->RunFrame();
  auto& renderer = engine::RenderService::Get().renderer();
  engine::render::WritePng(file, engine::render::CaptureTarget(renderer, engine::render::RenderTargetId{}));
  std::printf("shot %s\n", file.string().c_str());
}

// Every body of the passenger table in a row on the pavement, standing, seen from the road.
void Bodies(Town& town, const std::filesystem::path& file) {
  auto& rig = town.rig;
  ResLoader& loader = ResLoader::Instance();
  auto controller = loader.LoadAssestSync<engine::anim::AnimatorController>("PassengerController");
  auto avatar = loader.LoadAssestSync<engine::anim::Avatar>("PassengerAvatar");
  const engine::Transform& point = town.Point(0).transform();
  std::vector<engine::Object*> bodies;
  const auto& rows = GetArchitecture().GetModel<ConfigModel>().tables->LBNavigationPassenger().DataList();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    auto body = loader.LoadAssestSync<engine::assets::ObjectTemplate>(rows[i]->PassengerName);
    if (!body) continue;
    engine::Object& o = body->Get<engine::assets::ObjectTemplate>()->Instantiate();
    const float along = (static_cast<float>(i) - 0.5f * static_cast<float>(rows.size() - 1)) * 1.4f;
    o.transform().SetPositionAndRotation(point.TransformPoint({along, 0.15f, 0.0f}), point.rotation());
    PassengerModel* model = o.GetComponent<PassengerModel>();
    if (model) {
      model->SetScale_Road();
      if (engine::anim::Animator* a = model->animator.Get()) {
        if (avatar) a->SetAvatar(avatar->Get<engine::anim::Avatar>());
        if (controller) a->SetController(controller->Get<engine::anim::AnimatorController>());
      }
      model->SetIdle();
    }
    bodies.push_back(&o);
  }
  engine::Object& eye = rig.app->CreateObject("ShotCamera");
  eye.transform().SetPosition(point.TransformPoint({-5.0f, 1.6f, 0.0f}));
  eye.transform().LookAt(point.TransformPoint({0.0f, 1.3f, 0.0f}));
  auto& lens = eye.AddComponent<engine::CameraComponent>();
  lens.depth = 5.0f;
  lens.fieldOfView = 50.0f;
  rig.RunSeconds(0.5);
  Shot(town, file);
  rig.app->DestroyImmediate(eye);
  for (engine::Object* o : bodies) rig.app->DestroyImmediate(*o);
}

void Shots(Town& town, const std::filesystem::path& dir) {
  std::filesystem::create_directories(dir);
  auto& rig = town.rig;
  GameCamera& cameras = GameCamera::Instance();
  Bodies(town, dir / "passenger_bodies.png");
  town.Offer(0, 9);
  rig.RunToEnd(town.system().StartOneTask());
  // From the driver's seat, 60 m before the pick-up: the marker over the kerb ahead.
  town.Place(town.Point(0), 60.0f);
  cameras.SetPlayerCameraActive(PlayerCameraType::First);
  rig.RunSeconds(0.5);
  Shot(town, dir / "town_marker.png");
  // The passenger waiting at the kerb on the pick-up mark, seen from the road beside the car
  // standing a few metres back. The marker sits on the passenger in the player's own view, so
  // the marker layer is hidden for this staged look.
  town.Place(town.Point(0), 8.0f);
  cameras.SetPlayerCameraActive(PlayerCameraType::Third);
  engine::OrbitCamera& orbit = *cameras.playerOrbitCamera_Third;
  orbit.m_YAxis.Value = 0.3f;
  rig.RunSeconds(1.0);
  {
    const engine::Transform& point = town.Point(0).transform();
    engine::Object& eye = rig.app->CreateObject("ShotCamera");
    eye.transform().SetPosition(point.TransformPoint({-6.5f, 1.7f, 5.8f}));
    eye.transform().LookAt(point.TransformPoint({0.5f, 1.1f, 0.0f}));
    auto& lens = eye.AddComponent<engine::CameraComponent>();
    lens.depth = 5.0f;
    lens.fieldOfView = 50.0f;
    engine::Object* markers = NavigationTipManager::NavigationUIParent();
    if (markers) markers->SetActive(false);
    Shot(town, dir / "passenger_standing.png");
    if (markers) markers->SetActive(true);
    rig.app->DestroyImmediate(eye);
  }
  // Boarding: seated in the car, seen from the kerb side.
  town.Place(town.Point(0), 1.0f);
  rig.Brake(true);
  rig.RunUntil([&] { return town.system().stage() == OrderStage::Boarding; }, 6.0);
  rig.RunSeconds(0.8);
  {
    // Through the kerb-side windows.
    const engine::Transform& car = rig.car().transform();
    engine::Object& eye = rig.app->CreateObject("ShotCamera");
    eye.transform().SetPosition(car.TransformPoint({3.2f, 1.5f, -0.6f}));
    eye.transform().LookAt(car.TransformPoint({0.0f, 1.0f, -0.4f}));
    auto& lens = eye.AddComponent<engine::CameraComponent>();
    lens.depth = 5.0f;
    lens.fieldOfView = 55.0f;
    Shot(town, dir / "passenger_seated.png");
    rig.app->DestroyImmediate(eye);
  }
  rig.RunUntil([&] { return town.system().stage() == OrderStage::AwaitCode; }, 6.0);
  rig.Brake(false);
  UIPhonePanel& phone = town.Phone();
  rig.RunSeconds(0.5);
  Shot(town, dir / "phone_ride_code.png");
  PhoneTaxiPanel& taxi = *phone.TaxiPanel;
  taxi.passwordInput->SetText(town.system().currentPassenger->carPassWord);
  taxi.OnConfirmPassWordClick();
  rig.RunSeconds(0.5);
  Shot(town, dir / "phone_ride.png");
  town.ClosePhone();
  // The drop-off: the passenger gets out and walks away from the kerb, seen from the road.
  town.Place(town.Point(9), 1.0f);
  rig.Brake(true);
  rig.RunUntil([&] { return town.system().stage() == OrderStage::DropOff; }, 6.0);
  rig.Brake(false);
  rig.RunSeconds(2.0);
  {
    // From the kerb behind the drop-off point, looking along the pavement the passenger walks.
    const engine::Transform& point = town.Point(9).transform();
    engine::Object& eye = rig.app->CreateObject("ShotCamera");
    eye.transform().SetPosition(point.TransformPoint({-5.0f, 1.7f, 2.4f}));
    eye.transform().LookAt(point.TransformPoint({5.0f, 1.0f, -0.5f}));
    auto& lens = eye.AddComponent<engine::CameraComponent>();
    lens.depth = 5.0f;
    lens.fieldOfView = 55.0f;
    engine::Object* markers = NavigationTipManager::NavigationUIParent();  // placed for the player's view, not this one
    if (markers) markers->SetActive(false);
    Shot(town, dir / "passenger_walking.png");
    if (markers) markers->SetActive(true);
    rig.app->DestroyImmediate(eye);
  }
  rig.RunSeconds(9.0);
  orbit.m_XAxis.Value = 0.0f;
  orbit.m_YAxis.Value = 0.5f;
  // The phone's other pages.
  UIPhonePanel& again = town.Phone();
  again.OnHomeClick();
  rig.RunSeconds(0.5);
  Shot(town, dir / "phone_home.png");
  again.TaxiBtn->Click();
  rig.RunFrames(2);
  Shot(town, dir / "phone_taxi_home.png");
  taxi.OpenChildPanel(taxi.SearchOrderPanel.Get());
  Shot(town, dir / "phone_searching.png");
  town.Offer(3, 12);
  taxi.DistanceTxt->text = UtilsTool::ConvertMetersToKmeters(town.system().GetPassengerDistance());
  taxi.OpenChildPanel(taxi.ConfirmOrderPanel.Get());
  Shot(town, dir / "phone_offer.png");
  rig.RunToEnd(taxi.OnStartConfirmOrderClick());
  Shot(town, dir / "phone_to_pickup.png");
  DataManager::Instance().data->Gold = 1280;
  again.WalletBtn->Click();
  Shot(town, dir / "phone_wallet.png");
}

}  // namespace

int main(int argc, char** argv) {
  int frames = 240;
  std::filesystem::path shots;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--shots" && i + 1 < argc) shots = argv[++i];
    else frames = std::max(1, std::atoi(argv[i]));
  }
  if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
  engine::WindowSettings settings;
  settings.hidden = shots.empty();
  settings.vsync = false;
  std::string whyNot;
  auto window = engine::Window::TryOpen(settings, whyNot);
  if (!window) {
    std::printf("taxibench: no OpenGL window (%s); nothing measured\n", whyNot.c_str());
    return 0;
  }
  const auto save = std::filesystem::temp_directory_path() / "roadtest-taxibench";
  std::filesystem::remove_all(save);
  std::filesystem::create_directories(save);
  {
    Town town(save, *window);
    if (!shots.empty()) {
      Shots(town, shots);
    } else {
      // A passenger waiting ahead with its marker, the game screen and the phone open.
      town.Offer(0, 9);
      town.rig.RunToEnd(town.system().StartOneTask());
      town.Place(town.Point(0), 40.0f);
      GameCamera::Instance().SetPlayerCameraActive(PlayerCameraType::First);
      town.Phone().TaxiBtn->Click();
      for (int i = 0; i < 20; ++i) town.rig.app->RunFrame();
      std::vector<double> times;
      for (int i = 0; i < frames; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        town.rig.app->RunFrame();
        times.push_back(Ms(std::chrono::steady_clock::now() - t0));
      }
      std::sort(times.begin(), times.end());
      double sum = 0.0;
      for (double t : times) sum += t;
      const auto& stats = engine::RenderService::Get().renderer().LastStats();
      std::printf("taxibench: %s, 1280 x 720, the town with the game screen, a marker and the phone, %d frames\n",
                  std::string(engine::RenderService::Get().renderer().BackendName()).c_str(), frames);
      std::printf("frame ms: mean %.2f  median %.2f  p95 %.2f  (instances drawn %d, quads %d)\n", sum / frames,
                  times[static_cast<std::size_t>(frames / 2)],
                  times[static_cast<std::size_t>(std::min(frames - 1, frames * 95 / 100))], stats.instancesDrawn, stats.quads);
    }
  }
  std::filesystem::remove_all(save);
  return 0;
}
