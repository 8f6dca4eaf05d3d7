/*
 * Takes a run from its parsed options to an exit code: script, event log, settings, component
 * registration, window and app, boot scene, frame loop, then shutdown and error report. The order
 * matters, as the later stages lean on the earlier ones. The run's objects live on the stack of
 * one method, while the services they are plugged into are global, so the links to them are cut
 * before it returns. Failures inside the frame loop are kept as text and reported after the
 * shutdown.
 */
#include "game/app/GameRunner.h"

#include <memory>
#include <optional>
#include <ostream>

#include "engine/audioscene/AudioSourceComponent.h"
#include "engine/camera/RegisterCameraComponents.h"
#include "engine/core/App.h"
#include "engine/core/EventLog.h"
#include "engine/platform/InputService.h"
#include "engine/platform/SystemMessageBox.h"
#include "engine/graphics/RegisterGraphicsComponents.h"
#include "engine/physicsscene/PhysicsComponents.h"
#include "engine/core/Log.h"
#include "engine/store/DataFolder.h"
#include "engine/store/Prefs.h"
#include "engine/store/Settings.h"
#include "engine/sdk/AdNetwork.h"
#include "engine/serial/Document.h"
#include "engine/store/AtomicFile.h"
#include "engine/ui/RegisterUiComponents.h"
#include "game/app/AttendedRun.h"
#include "game/app/KnownSettings.h"
#include "game/app/RunEvents.h"
#include "game/app/ScriptRunner.h"
#include "game/app/WindowedRun.h"
#include "game/ads/RegisterAdComponents.h"
#include "game/assets/RegisterAssetComponents.h"
#include "game/core/DataManager.h"
#include "game/flow/GameComposition.h"
#include "game/flow/Main.h"
#include "game/flow/RegisterFlowComponents.h"
#include "game/core/RegisterCoreComponents.h"
#include "game/garage/RegisterGarageComponents.h"
#include "game/devtools/RegisterDevtoolsComponents.h"
#include "game/core/SkipLogo.h"
#include "game/devtools/RegisterTestComponents.h"
#include "game/screens/RegisterScreenComponents.h"
#include "game/screens/ScreensSetup.h"
#include "game/screens/UITip.h"
#include "game/exam/RegisterExamComponents.h"
#include "game/taxi/RegisterTaxiComponents.h"
#include "game/vehicle/controls/UIGear.h"
#include "game/vehicle/RegisterVehicleComponents.h"
#include "game/vehicle/controls/RegisterVehicleControlComponents.h"

// Has to run before LoadBootScene, because the documents read there name component types that the
// reader must already know.
void GameRunner::RegisterComponents() {
  // The engine's own component kinds, then the game's.
  engine::RegisterAudioComponents();
  engine::RegisterGraphicsComponents();
  engine::RegisterPhysicsComponents();
  engine::RegisterCameraComponents();
  engine::ui::RegisterUiComponents();
  RegisterCoreComponents();
  RegisterFlowComponents();
  RegisterAssetComponents();
  RegisterScreenComponents();
  RegisterVehicleComponents();
  RegisterVehicleControlComponents();
  RegisterExamComponents();
  RegisterAdComponents();
  RegisterGarageComponents();
  RegisterTaxiComponents();
  RegisterTestComponents();
  RegisterDevtoolsComponents();
}

void GameRunner::LoadBootScene(engine::Scene& scene, const std::filesystem::path& bootFolder) {
  // The boot scene comes before the asset package: the templates it instances sit beside it.
  const engine::TemplateResolver fromBootFolder = [bootFolder](const std::string& address) {
    // An address is a file name without its extension: "Rig" resolves to Rig.json in the boot
    // folder. The folder is captured by value, so the resolver does not depend on the parameter's
    // lifetime.
    const auto file = bootFolder / (address + ".json");
    return engine::ReadObjectDocumentText(engine::ReadWholeFile(file), file.string());
  };
  const auto file = bootFolder / "Boot.json";
  engine::ReadSceneDocument(engine::ParseDocumentText(engine::ReadWholeFile(file), file.string()), file.string(), scene,
                            fromBootFolder);
}

// Besides 0 and 1, the result is 2 when the script cannot be read and 3 when a step of it failed.
// Messages go to `errors`, prefixed with the program's name.
int GameRunner::Run(const CommandLine& options, std::ostream& errors, std::function<bool()> stopWhen) {
  // The script is read before anything global is touched, so a bad one ends the run with no log
  // opened and no setting changed.
  std::optional<Script> script;
  if (!options.script.empty()) {
    try {
      script = Script::FromFile(options.script);
    } catch (const ScriptError& e) {
      errors << "roadtest: " << e.what() << "\n";
      return 2;
    }
  }
  // The log is open before anything happens, so the boot is in it too; it closes with the run.
  struct EventFile {
    // A destructor does this so that the early returns below close the log too.
    ~EventFile() { engine::EventLog::CloseFile(); }
  } eventFile;
  if (!options.events.empty()) {
    try {
      engine::EventLog::OpenFile(options.events);
    } catch (const std::runtime_error& e) {
      errors << "roadtest: " << e.what() << "\n";
      return 1;
    }
  }
  // This is static and outlives a run; without the reset, a second run in the same process would
  // report the first one's save error.
  DataManager::quitSaveError.clear();
  if (!options.dataDir.empty()) engine::DataFolder::SetPersistent(options.dataDir);
  engine::Settings::Declare(KnownSettings());
  for (const auto& kv : options.settings) engine::Settings::OverrideFromArgument(kv);
  engine::Settings::Reload();
  for (const std::string& problem : engine::Settings::Problems()) errors << "roadtest: " << problem << "\n";
  engine::Prefs::Reload();
  if (options.debug) Main::IsDebug = true;
  engine::Log::SetEnabled(Main::IsDebug);
  UseGameComposition();
  RegisterComponents();

  // The window comes before the app because its outcome decides config.headless: a run asked to be
  // windowed turns headless when no window opens.
  WindowedRun window(options.headless, errors);  // headless, with a line on why, when no window opens
  engine::AppConfig config;
  config.headless = !window.windowed();
  engine::App app(config);
  window.Attach(app);
  // Notices the player must close show only where a player sits at the run.
  if (IsAttendedRun(options, window.windowed(), static_cast<bool>(stopWhen)))
    engine::SystemMessageBox::Get().SetPresenter(engine::SystemMessageBox::Native());
  // Made after the app, since its constructor hooks into the current one, and declared later, so
  // it is destroyed first.
  RunEvents runEvents;
  std::unique_ptr<ScriptRunner> runner;
  if (script) {
    runner = std::make_unique<ScriptRunner>(std::move(*script), window.windowed(), errors);
    // The runner becomes the input backend and is handed the window's own input as its inner one,
    // so it stands between that input and the game.
    runner->SetInner(window.input());
    runner->SetWindow(window.window());
    engine::InputService::Get().SetBackend(runner.get());
  }

  SkipLogo::BeforeSplashScreen();
  engine::Scene& boot = app.CreateScene("Boot");
  app.SetActiveScene(boot);
  const auto bootFolder = engine::DataFolder::ReadOnly() / "Boot";
  try {
    // The loading screen, the camera rig and the boot component, then the tip banner's overlay.
    LoadBootScene(boot, bootFolder);
    ScreensSetup::Install();
    ScreensSetup::CreateTipOverlay(bootFolder / "UITip.json");
  } catch (const std::exception& e) {
    errors << "roadtest: the boot scene cannot be read: " << e.what() << "\n";
    runEvents.Quit("error");
    // The runner dies with this return, so the input service must not keep its pointer.
    engine::InputService::Get().SetBackend(nullptr);
    return 1;
  }

  // -1 stands for no limit, which is why the checks in the loop ask for 0 or more first.
  const double endTime = options.seconds.value_or(-1.0);
  const long long endFrame = options.frames.value_or(-1);
  std::string reason;
  // Follows config.headless rather than the option, so a run whose window failed to open gets the
  // same treatment.
  engine::sdk::AdNetwork* ads = config.headless ? &engine::sdk::AdNetwork::Get() : nullptr;
  if (ads) ads->AnswerAtOnce(true);
  // What stopped the run half-way through a frame (a value the physics cannot take, say): the
  // run still ends through the quit, so the record is saved and the log says why.
  std::string runError;
  // The limits are tested after the frame, so --seconds 0 and --frames 0 still run one. When
  // several limits are met on the same frame, the last one tested gives the reason.
  while (!app.quitRequested()) {
    if (ads) ads->WaitIdle();
    try {
      window.RunFrame(app);
    } catch (const std::exception& e) {
      runError = e.what();
      break;
    }
    // Headless runs end on a failed start; a window stays, showing the error, until closed.
    if (!Main::bootError.empty() && config.headless) break;
    // The small margin absorbs rounding in summed frame times: ten steps of 0.1 add up to
    // 0.9999999999999999, which must still count as 1 second and not cost another frame.
    if (endTime >= 0 && app.time().time >= endTime - 1e-9) {
      app.RequestQuit();
      reason = "seconds";
    }
    if (endFrame >= 0 && app.time().frameCount >= endFrame) {
      app.RequestQuit();
      reason = "frames";
    }
    if (stopWhen && stopWhen()) {
      app.RequestQuit();
      reason = "stopped";
    }
  }
  // Failures outrank the limits: a script that fails on the frame where the time runs out is
  // logged as "script failed", not "seconds". Window or request is the fallback when nothing here
  // set a reason.
  if (!Main::bootError.empty() || !runError.empty()) reason = "error";
  else if (runner && runner->failed()) reason = "script failed";
  else if (runner && runner->quitAsked()) reason = "script";
  else if (reason.empty()) reason = window.closed() ? "window" : "request";
  // Reported before the shutdown, so that the quit stays the log's last line whatever the shutdown
  // emits.
  runEvents.Quit(reason);
  app.Shutdown();
  // The service holds a bare pointer to the runner, which is destroyed when this method returns.
  engine::InputService::Get().SetBackend(nullptr);
  engine::RealClock::SetSource(nullptr);
  engine::EventLog::CloseFile();
  // Asked after the close, when nothing more will be written to the log.
  const std::string logError = engine::EventLog::WriteError();
  if (!logError.empty()) errors << "roadtest: " << logError << "\n";
  // From here the order picks the exit code. A failed start hides the later messages, while a save
  // error is printed before the script's failure is looked at: a run with both prints both and
  // returns 3.
  if (!Main::bootError.empty()) {
    errors << "roadtest: start-up failed: " << Main::bootError << "\n";
    return 1;
  }
  if (!DataManager::quitSaveError.empty())
    errors << "roadtest: the record could not be saved at quit: " << DataManager::quitSaveError << "\n";
  if (!runError.empty()) {
    errors << "roadtest: the run stopped: " << runError << "\n";
    return 1;
  }
  if (runner && runner->failed()) {
    errors << "roadtest: " << runner->failure() << "\n";
    return 3;
  }
  if (!DataManager::quitSaveError.empty() || !logError.empty()) {
    return 1;
  }
  return 0;
}
