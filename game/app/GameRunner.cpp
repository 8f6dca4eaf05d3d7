#include "game/app/GameRunner.h"

#include <ostream>

#include "engine/audioscene/AudioSourceComponent.h"
#include "engine/camera/RegisterCameraComponents.h"
#include "engine/core/App.h"
#include "engine/graphics/RegisterGraphicsComponents.h"
#include "engine/physicsscene/PhysicsComponents.h"
#include "engine/core/Log.h"
#include "engine/store/DataFolder.h"
#include "engine/store/Prefs.h"
#include "engine/store/Settings.h"
#include "engine/serial/Document.h"
#include "engine/store/AtomicFile.h"
#include "engine/ui/RegisterUiComponents.h"
#include "game/app/WindowedRun.h"
#include "game/ads/RegisterAdComponents.h"
#include "game/assets/RegisterAssetComponents.h"
#include "game/core/Main.h"
#include "game/core/RegisterCoreComponents.h"
#include "game/core/SkipLogo.h"
#include "game/screens/RegisterScreenComponents.h"
#include "game/screens/ScreensSetup.h"
#include "game/screens/UITip.h"
#include "game/taxi/RegisterTaxiComponents.h"
#include "game/vehicle/controls/UIGear.h"
#include "game/vehicle/RegisterVehicleComponents.h"
#include "game/vehicle/controls/RegisterVehicleControlComponents.h"

void GameRunner::RegisterComponents() {
  // The engine's own component kinds, then the game's.
  engine::RegisterAudioComponents();
  engine::RegisterGraphicsComponents();
  engine::RegisterPhysicsComponents();
  engine::RegisterCameraComponents();
  engine::ui::RegisterUiComponents();
  RegisterCoreComponents();
  RegisterAssetComponents();
  RegisterScreenComponents();
  RegisterVehicleComponents();
  RegisterVehicleControlComponents();
  RegisterAdComponents();
  RegisterTaxiComponents();
}

void GameRunner::LoadBootScene(engine::Scene& scene, const std::filesystem::path& bootFolder) {
  // The boot scene comes before the asset package: the templates it instances sit beside it.
  const engine::TemplateResolver fromBootFolder = [bootFolder](const std::string& address) {
    const auto file = bootFolder / (address + ".json");
    return engine::ReadObjectDocumentText(engine::ReadWholeFile(file), file.string());
  };
  const auto file = bootFolder / "Boot.json";
  engine::ReadSceneDocument(engine::ParseDocumentText(engine::ReadWholeFile(file), file.string()), file.string(), scene,
                            fromBootFolder);
}

int GameRunner::Run(const CommandLine& options, std::ostream& errors, std::function<bool()> stopWhen) {
  if (!options.dataDir.empty()) engine::DataFolder::SetPersistent(options.dataDir);
  for (const auto& kv : options.settings) engine::Settings::OverrideFromArgument(kv);
  engine::Settings::Reload();
  engine::Prefs::Reload();
  if (options.debug) Main::IsDebug = true;
  engine::Log::SetEnabled(Main::IsDebug);
  RegisterComponents();

  WindowedRun window(options.headless, errors);  // headless, with a line on why, when no window opens
  engine::AppConfig config;
  config.headless = !window.windowed();
  engine::App app(config);
  window.Attach(app);

  SkipLogo::BeforeSplashScreen();
  engine::Scene& boot = app.CreateScene("Boot");
  app.SetActiveScene(boot);
  const auto bootFolder = engine::DataFolder::ReadOnly() / "Boot";
  try {
    // The loading screen, the camera rig and the boot component, then the tip banner's overlay.
    LoadBootScene(boot, bootFolder);
    ScreensSetup::Install();
    ScreensSetup::CreateTipOverlay(bootFolder / "UITip.json");
    // The gear lever's refusals go to the tip banner.
    UIGear::showTip = [](const std::string& text) { UITip::Show(text); };
  } catch (const std::exception& e) {
    errors << "roadtest: the boot scene cannot be read: " << e.what() << "\n";
    return 1;
  }

  const double endTime = options.seconds.value_or(-1.0);
  const long long endFrame = options.frames.value_or(-1);
  while (!app.quitRequested()) {
    window.RunFrame(app);
    // Headless runs end on a failed start; a window stays, showing the error, until closed.
    if (!Main::bootError.empty() && config.headless) break;
    if (endTime >= 0 && app.time().time >= endTime - 1e-9) app.RequestQuit();
    if (endFrame >= 0 && app.time().frameCount >= endFrame) app.RequestQuit();
    if (stopWhen && stopWhen()) app.RequestQuit();
  }
  app.Shutdown();
  engine::RealClock::SetSource(nullptr);
  if (!Main::bootError.empty()) {
    errors << "roadtest: start-up failed: " << Main::bootError << "\n";
    return 1;
  }
  return 0;
}
