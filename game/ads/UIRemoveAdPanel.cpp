/*
 * Shows either the progress towards the ad-free period or the time left in it, depending on the
 * saved flag. The reward button asks the ad model for a video; its answer comes back to
 * OnOneRewardShow, which counts and saves it and starts the period once enough are reached.
 * RefreshUI then switches the view.
 */
#include "game/ads/UIRemoveAdPanel.h"

#include <string>

#include "engine/core/Log.h"
#include "game/ads/ADModel.h"
#include "game/ads/RemoveAdManager.h"
#include "game/core/DataManager.h"
#include "game/core/GameArchitecture.h"
#include "game/core/GameSwitches.h"
#include "game/core/UIAnimationHelper.h"

namespace {
// Requires a loaded record, unlike PeriodRuns, which takes a missing one as no period.
Data& Record() { return *DataManager::Instance().data; }
bool PeriodRuns() {
  DataManager* manager = DataManager::InstanceNotAutoCreate();
  return manager && manager->data && manager->data->isRemoveAD;
}
}  // namespace

void UIRemoveAdPanel::OnInit(const std::shared_ptr<engine::panels::UIPanelData>& data) {
  mPrivateData = std::dynamic_pointer_cast<UIRemoveAdPanelData>(data);
  if (!mPrivateData) mPrivateData = std::make_shared<UIRemoveAdPanelData>();
  engine::Handle<UIRemoveAdPanel> self(this);
  if (auto* b = ShowRewardAdBtn.Get())
    b->onClick.AddListener([self] {
      // The panel may be gone (a drive closes every panel) before the video ends.
      GetArchitecture().GetModel<ADModel>().ShowReward([self](bool isSuccess) {
        if (UIRemoveAdPanel* panel = self.Get()) panel->OnOneRewardShow(isSuccess);
      });
    });
  if (auto* b = CloseBtn.Get()) b->onClick.AddListener([this] { OnCloseClick(); });
  if (auto* b = MaskClick.Get()) b->onClick.AddListener([this] { OnCloseClick(); });
  // This listener captures the bare panel pointer, so Unsubscribe must run before the panel is
  // gone.
  cancelSubscription_ = RemoveAdManager::Instance().OnRemoveAdCancel.Add([this] { OnCancelRemoveAD(); });
}

void UIRemoveAdPanel::OnCloseClick() {
  engine::Handle<UIRemoveAdPanel> self(this);
  // The hide may run after the animation, when the panel could have been destroyed, hence the
  // handle. Without an animated object it runs at once.
  auto hide = [self] {
    if (UIRemoveAdPanel* panel = self.Get()) panel->HideSelf();
  };
  if (auto* t = animTran.Get()) UIAnimationHelper::UIScaleAnimation_Hide(t->transform(), hide);
  else hide();
}

void UIRemoveAdPanel::OnOpen(const std::shared_ptr<engine::panels::UIPanelData>&) {
  RefreshUI();
  if (auto* t = animTran.Get()) UIAnimationHelper::UIScaleAnimation_Show(t->transform());
}

void UIRemoveAdPanel::RefreshUI() {
  const bool runs = PeriodRuns();
  if (auto* o = NoRemoveADTran.Get()) o->SetActive(!runs);
  if (auto* o = RemoveADTran.Get()) o->SetActive(runs);
  if (runs) {
    if (auto* t = TipTxt.Get()) t->text = "目前没有任何广告";
    RefreshRemainTimeTxt();
  } else {
    if (auto* t = TipTxt.Get()) t->text = "进度达成即可去除广告!";
    RefreshProcessTxt();
  }
}

void UIRemoveAdPanel::RefreshProcessTxt() {
  // The 5 is written out here, so it has to change together with RemoveAdManager::videosForPeriod.
  if (auto* t = adProcessTxt.Get()) t->text = std::to_string(Record().RemoveAdShowCount) + "/5";
}

void UIRemoveAdPanel::RefreshRemainTimeTxt() {
  if (auto* t = RemainTimeTxt.Get()) t->text = RemoveAdManager::Instance().GetRemainTimeTxt();
}

void UIRemoveAdPanel::LateUpdate() {
  if (isShown() && PeriodRuns()) RefreshRemainTimeTxt();
}

void UIRemoveAdPanel::OnOneRewardShow(bool isSuccess) {
  // A video that ends while the period already runs adds nothing to the count.
  if (!isSuccess || PeriodRuns()) return;
  Data& data = Record();
  // The count stops where the period starts, so no record can carry it past what play reaches.
  if (data.RemoveAdShowCount < Data::removeAdShowCountMax) data.RemoveAdShowCount += 1;
  RefreshProcessTxt();
  DataManager::Instance().SaveData();
  // Normally the step from 4 to 5 starts the period; in debug mode the first video does.
  const int needed = GameSwitches::IsDebug ? 1 : RemoveAdManager::videosForPeriod;
  if (data.RemoveAdShowCount >= needed) OnRemeveAdSuccess();
}

void UIRemoveAdPanel::OnRemeveAdSuccess() {
  engine::Log::Warning("去广告生效");
  // Must come before RefreshUI, which reads the flag and the remaining time set here.
  RemoveAdManager::Instance().PurchaseAdRemove();
  RefreshUI();
}

void UIRemoveAdPanel::Unsubscribe() {
  // OnClose and OnDestroy may both get here; the zeroed id makes the second call do nothing.
  if (!cancelSubscription_) return;
  if (RemoveAdManager* manager = RemoveAdManager::InstanceNotAutoCreate()) manager->OnRemoveAdCancel.Remove(cancelSubscription_);
  cancelSubscription_ = 0;
}

void UIRemoveAdPanel::OnClose() { Unsubscribe(); }
void UIRemoveAdPanel::OnDestroy() { Unsubscribe(); }
