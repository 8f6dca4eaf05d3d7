#include "game/flow/Main.h"

#include <charconv>
#include <stdexcept>

#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Log.h"
#include "engine/store/Settings.h"
#include "engine/tasks/Scheduler.h"
#include "game/ads/RemoveAdManager.h"
#include "game/assets/ConfigModel.h"
#include "game/assets/InitializePackage.h"
#include "game/assets/ResLoader.h"
#include "engine/assets/AssetRuntime.h"
#include "engine/assets/SceneLoadOperation.h"
#include "engine/panels/PanelManager.h"
#include "engine/assets/OperationAwait.h"
#include "game/screens/UIHomePanel.h"
#include "game/screens/UIStartFailure.h"
#include "game/assets/SpriteTool.h"
#include "game/core/CheckNetWork.h"
#include "game/vehicle/cameras/GameCamera.h"
#include "game/core/DataManager.h"
#include "game/core/EventTool.h"
#include "game/core/GameArchitecture.h"
#include "game/vehicle/cameras/HomeView.h"
#include "game/core/LocalizationMgr.h"
#include "game/core/SoundDefine.h"
#include "game/core/SoundManager.h"
#include "game/core/UIExtension.h"
#include "game/flow/TestScenes.h"
#include "game/vehicle/CarManager.h"
#include "game/vehicle/VehicleError.h"

using engine::Log;
using engine::tasks::Deferred;
using engine::tasks::Task;

namespace {
// Single-precision numbers in their shortest round-trip form ("0.5", "6", "0.16666667"),
// with "." whatever the locale.
std::string General(float v) {
  char buf[32];
  const auto result = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, result.ptr);
}
}  // namespace

Main::Main() : state(std::make_shared<BootState>()) {}

void Main::Start() {
  Log::SetEnabled(IsDebug);
  // The loading screen's parts, for whichever boot sequence this component runs.
  state->bootComponent.Reset(this);
  if (initPanel.Alive()) state->initPanel = initPanel;
  if (initLoadProgress.Alive())
    state->initLoadProgress = [bar = initLoadProgress](float progress) {
      if (engine::ui::Image* image = bar.Get()) image->fillAmount = progress;
    };
  // A failure shows on the boot scene's screen while it exists, else (the home scene has
  // replaced it) on the loading panel.
  if (initPanel.Alive())
    state->showError = [panel = initPanel, text = initErrorText](const std::string& error) {
      engine::Object* screen = panel.Get();
      if (UIStartFailure* failure = screen ? screen->GetComponent<UIStartFailure>() : nullptr) failure->Show(error);
      else if (engine::ui::Text* t = text.Get()) t->text = std::string(UIStartFailure::kTitle) + "：" + error;
      else if (!screen) UIStartFailure::ShowOnLoadingPanel(error);
    };
  if (isInit) return;
  isInit = true;
  engine::tasks::Scheduler::Get().Forget(StartInit(state), {}, "boot");
}

Task<void> Main::StartInit(std::shared_ptr<BootState> state) {
  // Every step of the start-up fails the same way, the ones before the task list included (the
  // analytics start reads the settings, for one): the reason goes to the loading screen.
  try {
    // Numbers are formatted with "." everywhere already (no locale-dependent formatting is used).
    SpriteTool::InitSelf();
    GameCamera::Instance().InitSelf();
    EventTool::InitSelf();
    Main* boot = dynamic_cast<Main*>(state->bootComponent.Get());
    if (boot) InitTasks(*state, *boot);
  } catch (const std::exception& e) {
    BootFailed(*state, e.what());
    co_return;
  } catch (...) {
    BootFailed(*state, "an error of unknown kind");
    co_return;
  }
  co_await RunStartUp(state);
}

void Main::BootFailed(BootState& state, const std::string& error) {
  bootError = error.empty() ? std::string("an error without a message") : error;
  Log::Error(std::string("启动任务失败: ") + bootError);
  if (state.showError) state.showError(bootError);
  if (onBootFailed) onBootFailed(bootError);
}

Task<void> Main::RunStartUp(std::shared_ptr<BootState> state) {
  // A failure stops the chain where it is; the later tasks never start.
  std::string failure;
  try {
    co_await ExcuteTasks(state);
  } catch (const std::exception& e) {
    failure = e.what();
    if (failure.empty()) failure = "an error without a message";
  } catch (...) {
    failure = "an error of unknown kind";
  }
  if (!failure.empty()) {
    BootFailed(*state, failure);
    co_return;
  }
  CheckNetWork::Instance().InitNetCheck();
  OnInitSuccess();
  bootDone = true;
}

void Main::InitTasks(BootState& state, Main& boot) {
  state.taskList.clear();
  state.taskList.emplace_back([] { return DataManager::Instance().InitData(); });
  // The container is created by this fetch, when task 2 starts.
  state.taskList.emplace_back([] { return GetArchitecture().GetModel<ConfigModel>().InitConfig(); });
  state.taskList.emplace_back([] { return LocalizationMgr::Instance().InitLanguage(); });
  // Taken now, while the list is built, not when task 4 runs.
  engine::Handle<InitializePackage> package(&UIExtension::GetOrAddComponent<InitializePackage>(boot));
  state.taskList.emplace_back([package]() -> Task<void> {
    InitializePackage* p = package.Get();
    if (!p) throw std::runtime_error("start-up task 4: the boot object's InitializePackage is gone");
    return p->Init();
  });
  state.taskList.emplace_back([] { return InitGameGo(); });
  state.taskList.emplace_back([] { return LoadScene(); });
  Log::Warning("初始化任务总数" + std::to_string(state.taskList.size()));
  state.totalTaskCount = static_cast<float>(state.taskList.size());
}

Task<void> Main::ExcuteTasks(std::shared_ptr<BootState> state) {
  for (std::size_t i = 0; i < state->taskList.size(); ++i) co_await TrackTask(state, state->taskList[i]);
}

Task<void> Main::TrackTask(std::shared_ptr<BootState> state, Deferred& task) {
  co_await task.Run();
  state->completeTaskCount += 1;
  const float progress = static_cast<float>(state->completeTaskCount) / state->totalTaskCount;
  SetProgressValue(*state, progress);
  Log::Info("已完成任务：" + std::to_string(state->completeTaskCount) + "/" + General(state->totalTaskCount) + "进度" +
            General(progress));
}

Task<void> Main::InitGameGo() {
  // Without the driving car no drive can start, so a template that does not load stops the boot.
  const auto handle = ResLoader::Instance().LoadAssestSync<engine::assets::ObjectTemplate>("CarBase");
  auto carBase = handle ? handle->Get<engine::assets::ObjectTemplate>() : nullptr;
  if (!carBase) throw VehicleError("start-up task 5: the car template \"CarBase\" could not be loaded");
  // The copy wakes (its singletons take their slots) and is put away at once; it is the
  // player's car for the rest of the process. The handle stays held.
  engine::Object& car = carBase->Instantiate();
  car.SetActive(false);
  co_await CarManager::Instance().RefreshCurrentCarModel();
}

Task<void> Main::LoadScene() {
  const std::string testScene = IsDebug ? engine::Settings::GetString(std::string(TestScenes::kSetting), "") : "";
  if (!testScene.empty()) {
    co_await LoadTestScene(testScene);
    co_return;
  }
  // The developer panel lives above the boot; it is opened by the name it is registered under.
  if (IsDebug) engine::panels::PanelManager::Get().Open("UIGMPanel", engine::panels::PanelLevel::PopUp);
  engine::panels::PanelManager::Get().Open<UIHomePanel>();
  engine::assets::AssetPackage* package = engine::assets::AssetRuntime::Get().StartedDefaultPackage();
  if (!package) throw std::runtime_error("start-up task 6: the asset package has not started");
  auto load = engine::assets::SceneLoadOperation::Start(*package, "Animation", /*allowSceneActivation=*/true, 100);
  co_await engine::assets::WaitForOperation(load);
  if (!load->Succeeded()) throw std::runtime_error("start-up task 6: " + load->Error());
  HomeView::Apply();
}

Task<void> Main::LoadTestScene(const std::string& name) {
  if (!TestScenes::IsTestScene(name))
    throw std::runtime_error("start-up task 6: \"" + name + "\" is not a test scene (" + std::string(TestScenes::kSetting) +
                             " takes one of " + TestScenes::NameList() + ")");
  engine::assets::AssetPackage* package = engine::assets::AssetRuntime::Get().StartedDefaultPackage();
  if (!package) throw std::runtime_error("start-up task 6: the asset package has not started");
  auto load = engine::assets::SceneLoadOperation::Start(*package, name, /*allowSceneActivation=*/true, 100);
  co_await engine::assets::WaitForOperation(load);
  if (!load->Succeeded()) throw std::runtime_error("start-up task 6: " + load->Error());
}

void Main::SetProgressValue(BootState& state, float progress) {
  if (progress < 1.0f) {
    if (engine::Object* panel = state.initPanel.Get()) panel->SetActive(true);
  } else if (engine::Object* panel = state.initPanel.Get()) {
    panel->SetActive(false);
  }
  if (state.initLoadProgress) state.initLoadProgress(progress);
}

void Main::OnInitSuccess() {
  // Creates the ad-free manager, which tests the expiry every frame from now on.
  RemoveAdManager::Instance().CheckAdRemovalExpiry();
}

GameArchitecture& Main::GetArchitecture() { return GameArchitecture::Interface(); }

void Main::Test() { SoundManager::Instance().PlayBGM(SoundDefine::bgm_Game, 1.0f, 1.0f); }
