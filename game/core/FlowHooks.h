#pragma once
// Where the scene flow and the screens meet the ad model, which is built
// beside them. Each seam is bound by the module that owns the other side; an unbound seam does
// nothing (a rewarded video then never reports back, as with an ad model that shows nothing).
#include <functional>

#include "engine/tasks/Task.h"

struct FlowHooks {
  // The ad model's calls.
  static inline std::function<void()> initSDK;
  static inline std::function<void()> showInterstitial;
  static inline std::function<void()> showBanner;
  static inline std::function<void(std::function<void(bool)> isSuccessCallBack)> showReward;

  static void Call(const std::function<void()>& hook) {
    if (hook) hook();
  }
  static void ShowReward(std::function<void(bool)> isSuccessCallBack) {
    if (showReward) showReward(std::move(isSuccessCallBack));
  }

  static void ResetForTests() {
    initSDK = nullptr;
    showInterstitial = nullptr;
    showBanner = nullptr;
    showReward = nullptr;
  }
};
