#pragma once
// An ad model that does nothing at all: no banner, no interstitial, and a rewarded video that
// never answers.
#include "game/ads/ADModel.h"

class TempAd : public ADModel {
 public:
  void OnInit() override {}
  void InitSDK() override {}
  void InitSDKSuccess() override {}
  void InitSDKFail() override {}
  void LoadBanner() override {}
  void ShowBanner() override {}
  void HideBanner() override {}
  void LoadInterstitial() override {}
  void ShowInterstitial() override {}
  void LoadReward() override {}
  // The handler is dropped unanswered, as with a network that never delivers.
  void ShowReward(std::function<void(bool)>) override {}
  void LoadSplah() override {}
  void ShowSplah() override {}
};
