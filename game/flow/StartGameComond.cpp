/*
 * Moves the player into a mode's scene with a single detached coroutine. The command's Execute
 * refuses a mode without a scene, enters the gate and hands Chain to the scheduler. Chain then
 * awaits the static steps in order: panels and preparation first, then the scene, the car and the
 * mode's own start. An exception from a step ends the sequence in Chain, which turns it into a tip
 * and a return home.
 */
#include "game/flow/StartGameComond.h"

#include "engine/core/Log.h"
#include "engine/panels/PanelManager.h"
#include "engine/tasks/Awaiters.h"
#include "engine/tasks/Scheduler.h"
#include "game/flow/AsyncLoadScen.h"
#include "game/flow/EndGameComond.h"
#include "game/core/GameArchitecture.h"
#include "game/vehicle/InitGameSystem.h"
#include "game/flow/SceneCommandGate.h"
#include "game/flow/SceneLoadError.h"
#include "game/core/SoundDefine.h"
#include "game/core/SoundManager.h"
#include "game/screens/UIGamePanel.h"
#include "game/screens/UILoadingPanel.h"
#include "game/taxi/CarTaskSystem.h"
#include "game/taxi/NavigationTipManager.h"
#include "game/vehicle/CarControler.h"
#include "game/vehicle/CarManager.h"

using engine::panels::PanelManager;
using engine::tasks::Task;
using Mode = Enums::CarCurrentSubject;

namespace {

// Everything from the send to the last step, with the gate held throughout.
Task<void> Chain(Mode mode) {
  // Declared before everything else in the coroutine, so it is destroyed last, after the return
  // home below has been awaited.
  SceneCommandGate::Hold hold;
  std::string homeTip;
  try {
    co_await StartGameComond::Execute(mode);
    co_await StartGameComond::LoadScene(mode);
  } catch (const SceneLoadError& e) {
    engine::Log::Error(std::string("场景加载失败：") + e.what());
    homeTip = "场景“" + e.sceneName() + (e.stalled() ? "”加载超时，已返回首页" : "”加载失败，已返回首页");
  } catch (const std::exception& e) {
    // A scene that loaded but cannot be driven (no start marks, say) would leave the player on
    // the loading screen for good.
    engine::Log::Error(std::string("进入场景失败：") + e.what());
    homeTip = "无法进入场景“" + AsyncLoadScen::GetSceneName(mode) + "”，已返回首页";
  }
  // C++ does not allow co_await inside a catch handler, so the handlers only fill homeTip and the
  // return home is awaited here. An empty tip means the steps succeeded.
  if (!homeTip.empty()) co_await EndGameComond::ReturnHome(homeTip);
}

}  // namespace

void StartGameComond::Execute(engine::arch::Architecture&) {
  // Tested ahead of the gate, so a refused mode leaves without having entered it.
  if (!AsyncLoadScen::HasScene(carCurrentSubject)) {
    engine::Log::Error("开始游戏：模式" + std::to_string(static_cast<int>(carCurrentSubject)) + "没有场景，忽略");
    return;
  }
  if (!SceneCommandGate::TryEnter("StartGameComond")) return;
  // Chain takes the mode by value, so the coroutine keeps its own copy and does not depend on this
  // command object staying alive.
  engine::tasks::Scheduler::Get().Forget(Chain(carCurrentSubject), {}, "StartGameComond");
}

Task<void> StartGameComond::Execute(Mode mode) {
  // Closing hides first: the home panel stops its music and hands the display car's model back.
  PanelManager::Get().CloseAll();
  // Has to follow CloseAll, which would otherwise close the loading panel too.
  PanelManager::Get().Open<UILoadingPanel>();
  co_await InitBeforeEnterScene(mode);
}

Task<void> StartGameComond::InitBeforeEnterScene(Mode mode) {
  if (mode == Mode::SaiDao) co_await NavigationTipManager::Instance().InitSelf();
  co_await engine::tasks::NextFrame();
}

Task<void> StartGameComond::LoadScene(Mode mode) {
  if (CarControler* car = CarControler::InstanceNotAutoCreate()) car->StopCarCollider();
  CarManager::Instance().SetOriginParent();
  co_await AsyncLoadScen::LoadScene(mode);
  PanelManager::Get().Open<UIGamePanel>();
  // The loading panel stays open until InitGame has finished; if it throws, the close and the
  // mode's start are skipped and Chain takes the player home.
  co_await GetArchitecture().GetSystem<InitGameSystem>().InitGame();
  PanelManager::Get().Close<UILoadingPanel>();
  co_await InitAfterEnterScene(mode);
}

Task<void> StartGameComond::InitAfterEnterScene(Mode mode) {
  if (mode == Mode::SubjectTwo || mode == Mode::SubjectThree) {
    SoundManager::Instance().PlaySound2D(SoundDefine::KSKS, 1.0f);
  } else if (mode == Mode::SaiDao) {
    GetArchitecture().GetSystem<CarTaskSystem>().OnEnterGame();
  }
  co_await engine::tasks::NextFrame();
}
