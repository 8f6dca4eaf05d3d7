#include "game/flow/EndGameComond.h"

#include "engine/core/Log.h"
#include "engine/panels/PanelManager.h"
#include "engine/tasks/Awaiters.h"
#include "engine/tasks/Scheduler.h"
#include "game/flow/AsyncLoadScen.h"
#include "game/core/CarSubject.h"
#include "game/core/GameArchitecture.h"
#include "game/vehicle/cameras/HomeView.h"
#include "game/flow/SceneCommandGate.h"
#include "game/flow/SceneLoadError.h"
#include "game/screens/UIHomePanel.h"
#include "game/screens/UILoadingPanel.h"
#include "game/core/TipBanner.h"
#include "game/taxi/CarTaskSystem.h"
#include "game/vehicle/CarControler.h"
#include "game/vehicle/cameras/GameCamera.h"

using engine::panels::PanelManager;
using engine::tasks::Task;
using Mode = Enums::CarCurrentSubject;

namespace {

// Steps 3 to 9 of the way home. A home scene that cannot be loaded still ends on the home
// screen, with a tip that says so.
// The drive's messages end with it: none waiting, none on screen.
void HideTips() {
  TipBanner::HideCurrent();
}

Task<void> GoHome() {
  PanelManager::Get().CloseAll();
  PanelManager::Get().Open<UILoadingPanel>();
  if (CarControler* car = CarControler::InstanceNotAutoCreate()) car->StopCarCollider();
  HideTips();  // again, for what the judge said in the frame before the car stopped
  GameCamera::Instance().EnterHome();
  CarSubject::Instance().setCurrenSubject(Mode::Animation);
  std::string failed;
  try {
    co_await AsyncLoadScen::LoadScene(Mode::Animation);
  } catch (const SceneLoadError& e) {
    engine::Log::Error(std::string("场景加载失败：") + e.what());
    failed = e.stalled() ? "首页场景加载超时" : "首页场景加载失败";
  }
  HomeView::Apply();
  PanelManager::Get().Open<UIHomePanel>();
  PanelManager::Get().Close<UILoadingPanel>();
  if (!failed.empty()) TipBanner::Show(failed);
}

Task<void> Chain() {
  SceneCommandGate::Hold hold;
  co_await EndGameComond::EndGame();
}

}  // namespace

void EndGameComond::Execute(engine::arch::Architecture&) {
  if (!SceneCommandGate::TryEnter("EndGameComond")) return;
  engine::tasks::Scheduler::Get().Forget(Chain(), {}, "EndGameComond");
}

Task<void> EndGameComond::EndGame() {
  HideTips();
  PanelManager::Get().Open<UILoadingPanel>();
  co_await InitBeforeExitScene();
  co_await GoHome();
}

Task<void> EndGameComond::InitBeforeExitScene() {
  if (CarSubject::Current() == Mode::SaiDao) GetArchitecture().GetSystem<CarTaskSystem>().StopAllTask();
  co_await engine::tasks::NextFrame();
}

Task<void> EndGameComond::ReturnHome(std::string tip) {
  co_await EndGame();
  TipBanner::Show(tip);
}
