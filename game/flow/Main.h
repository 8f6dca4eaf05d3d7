#pragma once
// The boot component: once per process it runs the start-up tasks strictly one after
// another behind the loading bar, then starts the network watchdog.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/StaticResets.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/tasks/Deferred.h"
#include "engine/tasks/Task.h"
#include "game/core/GameSwitches.h"

class GameArchitecture;

// What the boot sequence needs after its scene is gone: the boot outlives the boot scene.
struct BootState {
  std::vector<engine::tasks::Deferred> taskList;
  float totalTaskCount = 0.0f;
  int completeTaskCount = 0;
  engine::Handle<engine::Object> initPanel;  // the loading panel
  // Shows the bar's fill (0 to 1); the loading screen installs it.
  std::function<void(float)> initLoadProgress;
  // Shows why the boot stopped (the loading screen installs it).
  std::function<void(const std::string&)> showError;
  engine::Handle<engine::Component> bootComponent;
};

class Main : public engine::Component {
 public:
  Main();
  const char* TypeName() const override { return "Main"; }

  static std::string channelId() { return GameSwitches::channelId(); }
  static inline bool& IsDebug = GameSwitches::IsDebug;
  static inline bool isInit = false;
  // The error that stopped the boot, kept for the loading screen (empty while all is well).
  static inline std::string bootError;
  // Set once every start-up step has run.
  static inline bool bootDone = false;
  // Called when a start-up task fails (the loading screen shows `bootError`).
  static inline std::function<void(const std::string&)> onBootFailed;

  std::shared_ptr<BootState> state;
  // The boot scene's loading screen.
  engine::Handle<engine::Object> initPanel;
  engine::Handle<engine::ui::Image> initLoadProgress;
  engine::Handle<engine::ui::Text> initErrorText;

  static void Reflect(engine::TypeBuilder<Main>& t) {
    t.Field("initPanel", &Main::initPanel)
        .Field("initLoadProgress", &Main::initLoadProgress)
        .Field("initErrorText", &Main::initErrorText);
  }

  engine::tasks::Task<void> StartInit() { return StartInit(state); }
  void InitTasks() { InitTasks(*state, *this); }
  engine::tasks::Task<void> ExcuteTasks() { return ExcuteTasks(state); }
  void SetProgressValue(float progress) { SetProgressValue(*state, progress); }
  static void OnInitSuccess();
  static GameArchitecture& GetArchitecture();
  // Plays the music clip "bgm" at volume 1 and pitch 1 (a developer's check; nothing calls it).
  static void Test();

  static engine::tasks::Task<void> StartInit(std::shared_ptr<BootState> state);
  static void InitTasks(BootState& state, Main& boot);
  // Runs the task list, then the watchdog and the expiry test.
  static engine::tasks::Task<void> RunStartUp(std::shared_ptr<BootState> state);
  // The failed start: keeps the reason in `bootError` and shows it on the loading screen.
  static void BootFailed(BootState& state, const std::string& error);
  static engine::tasks::Task<void> ExcuteTasks(std::shared_ptr<BootState> state);
  static engine::tasks::Task<void> TrackTask(std::shared_ptr<BootState> state, engine::tasks::Deferred& task);
  // Start-up task 5: the player's car from "CarBase", inactive, and the current car model.
  static engine::tasks::Task<void> InitGameGo();
  // Start-up task 6: the home screen opens and the home scene "Animation" replaces the boot scene.
  static engine::tasks::Task<void> LoadScene();
  // With the debug switch on and "devtools.scene" set: that test scene replaces the boot scene
  // in place of the home screen, and no panel opens. A name that is no test scene fails the task.
  static engine::tasks::Task<void> LoadTestScene(const std::string& name);
  static void SetProgressValue(BootState& state, float progress);

 protected:
  void Start() override;
};
ENGINE_RESET_FOR_TESTS(Main, engine::ResetOrder::State, [] {
  Main::isInit = false;
  Main::bootError.clear();
  Main::bootDone = false;
  Main::onBootFailed = nullptr;
});
