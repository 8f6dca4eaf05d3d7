#pragma once
// Where the scene flow and the screens meet the taxi orders and the ad model, which are built
// beside them. Each seam is bound by the module that owns the other side; an unbound seam does
// nothing (a rewarded video then never reports back, as with an ad model that shows nothing).
#include <functional>

#include "engine/tasks/Task.h"

struct FlowHooks {
  // The navigation-marker pool is built (when there is none yet) before "SaiDao" loads.
  static inline std::function<engine::tasks::Task<void>()> initNavigationMarkers;
  // Taxi orders may be taken from now on / are switched off and the running order stopped.
  static inline std::function<void()> enterTaxiGame;
  static inline std::function<void()> stopAllTask;

  // The ad model's calls.
  static inline std::function<void()> initSDK;
  static inline std::function<void()> showInterstitial;
  static inline std::function<void()> showBanner;
  static inline std::function<void(std::function<void(bool)> isSuccessCallBack)> showReward;

  static engine::tasks::Task<void> InitNavigationMarkers() {
    if (initNavigationMarkers) co_await initNavigationMarkers();
  }
  static void Call(const std::function<void()>& hook) {
    if (hook) hook();
  }
  static void ShowReward(std::function<void(bool)> isSuccessCallBack) {
    if (showReward) showReward(std::move(isSuccessCallBack));
  }

  static void ResetForTests() {
    initNavigationMarkers = nullptr;
    enterTaxiGame = nullptr;
    stopAllTask = nullptr;
    initSDK = nullptr;
    showInterstitial = nullptr;
    showBanner = nullptr;
    showReward = nullptr;
  }
};
