#pragma once
// The ad model over the ad network: one banner, interstitials and rewarded videos that load by
// themselves once the network is initialised. Banners and interstitials wait while the
// ad-free period runs; rewarded videos never do, since they earn retries, cars and the period.
//
// The network reports from its own thread; every report is handed to the main thread before
// the model acts on it, so IsInit, the reward handler and everything the handlers touch stay
// on the main thread.
#include <functional>
#include <memory>
#include <string>

#include "engine/sdk/AdNetwork.h"
#include "game/ads/ADModel.h"

class AdSdkModel : public ADModel {
 public:
  // The ids and the key come from the settings ads.appId, ads.key, ads.bannerId,
  // ads.interstitialId, ads.rewardId and ads.denyListEntry. The key is a secret: it is
  // handed to the network and nowhere else.
  AdSdkModel();
  ~AdSdkModel() override;

  std::string SdkAppId;
  std::string _BannerId1;
  std::string _InterstitialId1;
  std::string _RewardId1;
  std::string denyListEntry;
  std::function<void(bool)> reawrdCallBack;
  bool IsInit = false;

  // The ad-free period runs (the saved flag).
  bool isRemeveAD() const;

  void OnInit() override {}
  void InitSDK() override;
  void InitSDKSuccess() override { initSuccess(); }
  void InitSDKFail() override { initFail("InitSDKFail-call"); }
  void LoadBanner() override;
  void ShowBanner() override;
  void HideBanner() override;
  void LoadInterstitial() override;
  void ShowInterstitial() override;
  void LoadReward() override;
  void ShowReward(std::function<void(bool)> isSuccessCallBack) override;
  void LoadSplah() override {}
  void ShowSplah() override {}

  // The initialisation listener's answers, on the main thread.
  void initSuccess();
  void initFail(const std::string& message);
  // The reward event, on the main thread.
  void onReward();

 private:
  class Listener;
  // Runs `work` on the main thread later, unless the model is gone by then. Safe on any
  // thread: it reads nothing of the model.
  static void Post(std::weak_ptr<char> alive, AdSdkModel* self, std::function<void(AdSdkModel&)> work);
  std::weak_ptr<char> Alive() const { return alive_; }

  std::string sdkKey_;
  std::shared_ptr<char> alive_ = std::make_shared<char>();
  std::shared_ptr<Listener> listener_;
  bool bannerHandlersAdded_ = false;
  bool rewardHandlerAdded_ = false;
  int handlerIds_[3] = {0, 0, 0};
};
