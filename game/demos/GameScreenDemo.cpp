// gamescreendemo: the game screen in the game's window. It boots the game as `roadtest` does
// (same command line), enters a mode's scene through the start command from the home screen and,
// with `--shot FILE`, writes the frame drawn `--after` seconds after the loading panel closed as a
// PNG and quits. With `--settings` the in-drive settings are open in the picture; with `--tip`
// the practice tip too; `--mode` picks the mode (SubjectTwo, SubjectThree, SaiDao); `--drive S`
// holds the throttle for S seconds first, so the mirrors show the road going by.
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/graphics/RenderService.h"
#include "engine/panels/PanelManager.h"
#include "engine/render/Image.h"
#include "game/app/GameRunner.h"
#include "game/core/CarSubject.h"
#include "game/core/GameArchitecture.h"
#include "game/flow/Main.h"
#include "game/flow/StartGameComond.h"
#include "game/screens/UIGamePanel.h"
#include "game/screens/UIGameSetPanel.h"
#include "game/screens/UILoadingPanel.h"
#include "game/vehicle/AllUIControlManager.h"
#include "game/vehicle/CarControler.h"

namespace {

using Mode = Enums::CarCurrentSubject;

struct DemoOptions {
  std::string shot;
  double after = 1.5;
  double drive = 0.0;
  bool settings = false;
  bool tip = false;
  Mode mode = Mode::SaiDao;
};

void Shoot(const std::string& path) {
  // The frame just drawn, drawn again into a texture of the window's size and read back.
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

Mode ModeNamed(const std::string& name) {
  if (name == "SubjectTwo") return Mode::SubjectTwo;
  if (name == "SubjectThree") return Mode::SubjectThree;
  return Mode::SaiDao;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args;
  DemoOptions demo;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--shot" && i + 1 < argc) demo.shot = argv[++i];
    else if (a == "--after" && i + 1 < argc) demo.after = std::stod(argv[++i]);
    else if (a == "--drive" && i + 1 < argc) demo.drive = std::stod(argv[++i]);
    else if (a == "--settings") demo.settings = true;
    else if (a == "--tip") demo.settings = demo.tip = true;
    else if (a == "--mode" && i + 1 < argc) demo.mode = ModeNamed(argv[++i]);
    else args.push_back(a);
  }
  CommandLine options;
  try {
    options = CommandLine::Parse(args);
  } catch (const std::invalid_argument& e) {
    std::cerr << "gamescreendemo: " << e.what() << "\n" << CommandLine::Usage() << "\n";
    return 2;
  }
  std::optional<double> bootedAt, drivingAt;
  bool sent = false, settingsOpen = false;
  try {
    return GameRunner::Run(options, std::cerr, [&] {
      engine::App& app = engine::App::Current();
      const double now = app.time().time;
      if (!Main::bootDone) return false;
      if (!bootedAt) bootedAt = now;
      if (!sent && now - *bootedAt > 0.5) {
        sent = true;
        // As the home screen's mode buttons do.
        CarSubject::Instance().setCurrenSubject(demo.mode);
        GetArchitecture().SendCommand(StartGameComond(demo.mode));
      }
      auto& panels = engine::panels::PanelManager::Get();
      if (!drivingAt) {
        if (sent && UIGamePanel::Current() && !panels.Get<UILoadingPanel>()) {
          drivingAt = now;
          if (demo.drive > 0.0) AllUIControlManager::Instance().isThrottle = true;  // the throttle bar held
        }
        return false;
      }
      const double since = now - *drivingAt;
      if (AllUIControlManager::Instance().isThrottle) {
        if (since < demo.drive) {
          CarControler::Instance().currentThrottleRatio = 0.5f;
        } else {
          AllUIControlManager::Instance().isThrottle = false;
          CarControler::Instance().SetCarMoveController(CarMoveState::Idle);
        }
      }
      const double shotAt = demo.drive + demo.after;
      if (demo.settings && !settingsOpen && since > shotAt - 0.5) {
        settingsOpen = true;
        UIGameSetPanel& set = panels.Open<UIGameSetPanel>();
        if (demo.tip && set.carStatetoggle) set.carStatetoggle->SetIsOn(true);
      }
      if (!demo.shot.empty() && since > shotAt) {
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
