/*
 * Starts the ad network and turns its reports into work on the main thread. InitSDK hands over the
 * listener, whose success answer travels through Post to initSuccess; that requests the banner,
 * rewarded video and interstitial, then sets IsInit. Until then the Show methods do nothing. Each
 * report carries a weak copy of alive_, so work still queued when the model dies is dropped.
 */
#include "game/ads/AdSdkModel.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/sdk/MainThreadQueue.h"
#include "engine/store/Settings.h"
#include "game/core/DataManager.h"
#include "game/core/GameSwitches.h"
#include "game/core/TipBanner.h"

using engine::sdk::AdNetwork;

// The network's listener: it only passes each answer on to the main thread.
class AdSdkModel::Listener : public engine::sdk::AdInitListener {
 public:
  explicit Listener(AdSdkModel& model) : model_(&model), alive_(model.alive_) {}
  void OnInitSuccess() override {
    // Reads only the listener's own copies, since this may run on the network's thread.
    Post(alive_, model_, [](AdSdkModel& m) { m.initSuccess(); });
  }
  void OnInitFail(const std::string& message) override {
    Post(alive_, model_, [message](AdSdkModel& m) { m.initFail(message); });
  }

 private:
  AdSdkModel* model_;  // touched only on the main thread, and only while alive_ holds
  std::weak_ptr<char> alive_;
};

// The listener copies alive_ while being built, so alive_ must stay declared before listener_ in
// the class.
AdSdkModel::AdSdkModel()
    : SdkAppId(engine::Settings::GetString("ads.appId", "")),
      _BannerId1(engine::Settings::GetString("ads.bannerId", "")),
      _InterstitialId1(engine::Settings::GetString("ads.interstitialId", "")),
      _RewardId1(engine::Settings::GetString("ads.rewardId", "")),
      denyListEntry(engine::Settings::GetString("ads.denyListEntry", "")),
      sdkKey_(engine::Settings::GetString("ads.key", "")),
      listener_(std::make_shared<Listener>(*this)) {}

AdSdkModel::~AdSdkModel() {
  // At the end of the process the network may have gone before the container.
  AdNetwork* network = AdNetwork::IfAlive();
  if (!network) return;
  // An id of 0 marks a handler that was never added.
  for (int id : handlerIds_)
    if (id) network->RemoveHandler(id);
}

void AdSdkModel::Post(std::weak_ptr<char> alive, AdSdkModel* self, std::function<void(AdSdkModel&)> work) {
  engine::sdk::MainThreadQueue::Post([alive = std::move(alive), self, work = std::move(work)] {
    // The lock only tests the token and does not keep the model alive during the work, so the
    // model has to be destroyed on the main thread too.
    if (alive.lock()) work(*self);
  });
}

bool AdSdkModel::isRemeveAD() const {
  // Without a manager or a record the answer is false, so ads are shown.
  DataManager* manager = DataManager::InstanceNotAutoCreate();
  return manager && manager->data && manager->data->isRemoveAD;
}

void AdSdkModel::InitSDK() {
  // IsInit turns true only once success has been handled, so a call after a failed start tries
  // again.
  if (IsInit) return;
  // The queue is attached before Init, so that it is in place when the first answer is posted.
  engine::sdk::MainThreadQueue::AttachToCurrentApp();
  AdNetwork& network = AdNetwork::Get();
  if (GameSwitches::IsDebug) network.SetLogDebug(true);
  network.SetDeniedDeviceInfo({denyListEntry});
  network.Init(SdkAppId, sdkKey_, listener_);
  if (GameSwitches::IsDebug) network.ShowDebuggerUI();
}

void AdSdkModel::initSuccess() {
  engine::Log::Error("广告初始化完成");
  LoadBanner();
  LoadReward();
  LoadInterstitial();
  IsInit = true;
}

void AdSdkModel::initFail(const std::string&) { engine::Log::Error("广告初始化失败"); }

void AdSdkModel::LoadBanner() {
  engine::Log::Warning("loadBannerAd");
  AdNetwork& network = AdNetwork::Get();
  // Subscribed once: a second initialisation must not log every load twice.
  if (!bannerHandlersAdded_) {
    bannerHandlersAdded_ = true;
    // Alive() is evaluated here, when the handler is added; the callback later uses just its
    // captured token and pointer. The text is copied because the job outlives the callback's
    // argument.
    handlerIds_[0] = network.AddBannerLoadedHandler([alive = Alive(), self = this](const engine::sdk::AdCallbackInfo& info) {
      Post(alive, self, [text = info.text](AdSdkModel&) { engine::Log::Info("加载Banner成功" + text); });
    });
    handlerIds_[1] = network.AddBannerLoadFailedHandler([alive = Alive(), self = this](const engine::sdk::AdCallbackInfo& info) {
      Post(alive, self, [info](AdSdkModel&) {
        engine::Log::Info("加载Banner失败" + info.text + "|" + std::to_string(info.networkFirmId) + "|" + info.networkType);
      });
    });
  }
  network.LoadBanner(_BannerId1, 320, 50, 320, engine::sdk::CurrentScreenOrientation());
}

void AdSdkModel::ShowBanner() {
  if (isRemeveAD() || !IsInit) return;
  engine::Log::Info("showBannerAd");
  AdNetwork::Get().ShowBanner(_BannerId1, engine::sdk::BannerPosition::Bottom);
}

// Has no ad-free check, unlike ShowBanner: RemoveAdManager sets the flag first and then calls this
// to take the banner down.
void AdSdkModel::HideBanner() { AdNetwork::Get().HideBanner(_BannerId1); }

void AdSdkModel::LoadInterstitial() { AdNetwork::Get().AddInterstitialAutoLoad(_InterstitialId1); }

void AdSdkModel::ShowInterstitial() {
  if (isRemeveAD() || !IsInit) return;
  AdNetwork::Get().ShowInterstitial(_InterstitialId1);
}

void AdSdkModel::LoadReward() {
  AdNetwork& network = AdNetwork::Get();
  if (!rewardHandlerAdded_) {
    rewardHandlerAdded_ = true;
    handlerIds_[2] = network.AddRewardHandler([alive = Alive(), self = this](const engine::sdk::AdCallbackInfo&) {
      Post(alive, self, [](AdSdkModel& m) { m.onReward(); });
    });
  }
  network.AddRewardedAutoLoad(_RewardId1);
}

void AdSdkModel::ShowReward(std::function<void(bool)> isSuccessCallBack) {
  if (!IsInit) return;
  AdNetwork& network = AdNetwork::Get();
  // There is one handler slot, so a newer ready video replaces a handler still waiting. When none
  // is ready, the slot is left alone and the caller hears false before this returns.
  if (network.IsRewardedReady(_RewardId1)) {
    reawrdCallBack = std::move(isSuccessCallBack);
    network.ShowRewarded(_RewardId1);
    return;
  }
  TipBanner::Show("广告还没有准备好");
  if (isSuccessCallBack) isSuccessCallBack(false);
}

void AdSdkModel::onReward() {
  // Taken before the call, so a handler that asks for the next video keeps its own handler.
  auto callBack = std::move(reawrdCallBack);
  // A moved-from std::function has no specified content, so it is emptied explicitly; a further
  // reward event then calls nothing.
  reawrdCallBack = nullptr;
  if (callBack) callBack(true);
}
