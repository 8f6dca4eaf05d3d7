#pragma once
// Loads a mode's scene through the asset package in single mode, holding the activation back
// until the scene has loaded (90 %) while it drives the loading panel's slider: eased towards
// 0.99 over a second while the load runs, then set to 1 when the scene is ready.
//
// A load that fails, or that stays below 90 % for `kStallSeconds` of real time, throws
// SceneLoadError; the commands then take the player home.
#include <functional>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/StaticResets.h"
#include "engine/tasks/Task.h"
#include "game/core/Enums.h"
#include "game/core/SceneSingleton.h"

#include "game/screens/UILoadingPanel.h"

class AsyncLoadScen : public SceneSingleton<AsyncLoadScen> {
 public:
  using Mode = Enums::CarCurrentSubject;

  const char* TypeName() const override { return "AsyncLoadScen"; }
  void OnInit() override {}

  // The mode of the last load through this loader (the failed panel's again button restarts it).
  static inline Mode CarCurrentSubject = Mode::None;
  // The loading panel of the running load.
  static inline engine::Handle<UILoadingPanel> uILoadingPanel;

  static constexpr float kHeldProgress = 0.9f;
  static constexpr float kSliderTarget = 0.99f;
  static constexpr float kSliderSeconds = 1.0f;
  static constexpr int kSettleFrames = 10;
  static constexpr double kStallSeconds = 10.0;  // s of real time below 90 %

  static engine::tasks::Task<void> LoadScene(Mode mode, std::function<void()> callback = {});
  static std::string GetSceneName(Mode mode);
  // The scene has a mode of its own (a start command for anything else is refused).
  static bool HasScene(Mode mode);

  static void ResetForTests() {
    CarCurrentSubject = Mode::None;
    uILoadingPanel.Reset();
  }
};
ENGINE_RESET_FOR_TESTS(AsyncLoadScen, engine::ResetOrder::State, [] { AsyncLoadScen::ResetForTests(); });
