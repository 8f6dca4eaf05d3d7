/*
 * Turns a mode into a scene name, starts a held load of that scene and polls it once a frame until
 * it reaches 90 %, then releases it and confirms that it was built. The mode and the panel handle
 * are static, so the latest call overwrites them. Failures leave through the awaited task as
 * SceneLoadError, whose `stalled` flag tells a timeout from the rest.
 */
#include "game/flow/AsyncLoadScen.h"

#include <memory>

#include "engine/assets/AssetRuntime.h"
#include "engine/assets/SceneLoadOperation.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/panels/PanelManager.h"
#include "engine/tasks/Awaiters.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Slider.h"
#include "game/flow/SceneLoadError.h"
#include "game/screens/UILoadingPanel.h"

using engine::tasks::Task;

// A range test, so it depends on the order of the enum's values from `Animation` to `SaiDao`.
bool AsyncLoadScen::HasScene(Mode mode) { return mode >= Mode::Animation && mode <= Mode::SaiDao; }

std::string AsyncLoadScen::GetSceneName(Mode mode) {
  switch (mode) {
    case Mode::Animation: return "Animation";
    case Mode::SubjectTwo: return "Game1";
    case Mode::SubjectThree: return "Game2";
    case Mode::SaiDao: return "SaiDao";
    case Mode::None: engine::Log::Error("无此场景"); return "";
  }
  return "";
}

namespace {

engine::ui::Slider* SliderOf(const engine::Handle<UILoadingPanel>& panel) {
  UILoadingPanel* p = panel.Get();
  return p ? p->progressSlider.Get() : nullptr;
}

std::shared_ptr<engine::assets::SceneLoadOperation> BeginLoad(const std::string& sceneName) {
  auto* runtime = engine::assets::AssetRuntime::Find();
  engine::assets::AssetPackage* package = runtime ? runtime->StartedDefaultPackage() : nullptr;
  if (!package) throw SceneLoadError(sceneName, false, "scene '" + sceneName + "': the asset package has not started");
  return engine::assets::SceneLoadOperation::Start(*package, sceneName, /*allowSceneActivation=*/false, 100);
}

}  // namespace

Task<void> AsyncLoadScen::LoadScene(Mode mode, std::function<void()> callback) {
  CarCurrentSubject = mode;
  uILoadingPanel.Reset(&engine::panels::PanelManager::Get().Open<UILoadingPanel>());
  // A copy local to this load: the static handle can be pointed at another panel while this
  // coroutine waits.
  const engine::Handle<UILoadingPanel> panel = uILoadingPanel;

  const std::string sceneName = GetSceneName(CarCurrentSubject);
  auto load = BeginLoad(sceneName);
  const double started = engine::RealClock::Now();
  engine::TweenId tween = 0;
  bool first = true;
  while (load->Progress() < kHeldProgress) {
    // A failed load may stop below 90 %; without this test it would wait out the time limit and be
    // reported as stalled, its own error lost.
    if (load->IsDone() && !load->Succeeded()) throw SceneLoadError(sceneName, false, load->Error());
    // Counted from the start of the load, not from its last progress: 0.6 after 10.1 s still
    // throws.
    if (engine::RealClock::Now() - started > kStallSeconds)
      throw SceneLoadError(sceneName, true, "scene '" + sceneName + "': the load stalled");
    if (first) {
      first = false;
      if (engine::ui::Slider* slider = SliderOf(panel)) {
        engine::Handle<engine::ui::Slider> target(slider);
        engine::TweenSpec spec;
        spec.duration = kSliderSeconds;
        tween = engine::TweenFloat(
            *slider, slider->value(), kSliderTarget,
            [target](float v) {
              if (engine::ui::Slider* s = target.Get()) s->SetValue(v);
            },
            spec);
      }
    }
    co_await engine::tasks::NextFrame();
  }
  // Killed before the slider is set, or a tween still running would pull it back towards 0.99. The
  // id is 0 when the load was ready at the first check.
  if (tween != 0) engine::TweenManager::Get().Kill(tween);
  if (engine::ui::Slider* slider = SliderOf(panel)) slider->SetValue(1.0f);
  load->AllowSceneActivation();
  // Runs before the new scene is built, so it cannot count on that scene's objects.
  if (callback) callback();
  co_await engine::tasks::WaitFrames{kSettleFrames};
  // The scene is built at the start of the frame after the release; a build that failed, or
  // one that has not happened yet, is a failed load too.
  if (!load->Succeeded()) {
    engine::tasks::WaitUntil built{[load] { return load->IsDone(); }};
    co_await built;
    if (!load->Succeeded()) throw SceneLoadError(sceneName, false, load->Error());
  }
}
