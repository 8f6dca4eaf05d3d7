#pragma once
// The advertising interface every screen asks the container for: a banner, interstitials and
// rewarded videos. Results come back only through the handler given to ShowReward.
#include <functional>

#include "engine/arch/Architecture.h"

class ADModel : public engine::arch::IModel {
 public:
  // The container's initialisation hook; nothing to do.
  void Init() override { OnInit(); }

  virtual void OnInit() {}
  virtual void InitSDK() = 0;
  virtual void InitSDKSuccess() = 0;
  virtual void InitSDKFail() = 0;
  virtual void LoadBanner() = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void LoadInterstitial() = 0;
  virtual void ShowInterstitial() = 0;
  virtual void LoadReward() = 0;
  // Shows a rewarded video; the handler hears true when the video has earned its reward, or
  // false when none was ready.
  virtual void ShowReward(std::function<void(bool)> isSuccessCallBack) = 0;
  virtual void LoadSplah() = 0;
  virtual void ShowSplah() = 0;
};
