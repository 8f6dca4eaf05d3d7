#include "game/ads/UIRewardADPanel.h"

#include "game/ads/ADModel.h"
#include "game/core/GameArchitecture.h"
#include "game/core/LocalizationMgr.h"

void UIRewardADPanel::OnInit(const std::shared_ptr<engine::panels::UIPanelData>& data) {
  mPrivateData = std::dynamic_pointer_cast<UIRewardADPanelData>(data);
  if (!mPrivateData) mPrivateData = std::make_shared<UIRewardADPanelData>();
  if (auto* b = closeBtn.Get()) b->onClick.AddListener([this] { CloseSelf(); });
  if (auto* b = ShowRewardAdBtn.Get()) b->onClick.AddListener([this] { ShowReward(); });
}

void UIRewardADPanel::ShowTip(const std::string& msg, std::function<void()> callBack) {
  if (auto* t = TipTxt.Get()) t->text = LocalizationMgr::Instance().GetLanguage(msg);
  rewardCallBack = std::move(callBack);
}

void UIRewardADPanel::ShowReward() {
  engine::Handle<UIRewardADPanel> self(this);
  GetArchitecture().GetModel<ADModel>().ShowReward([self](bool isSuccess) {
    // No video ready: the toast has told the player, and the prompt stays for another try.
    if (!isSuccess) return;
    // Closed meanwhile (a drive closes every panel): its reward goes with it.
    UIRewardADPanel* panel = self.Get();
    if (!panel || panel->isClosing()) return;
    auto reward = panel->rewardCallBack;
    if (reward) reward();
    if (UIRewardADPanel* still = self.Get(); still && !still->isClosing()) still->CloseSelf();
  });
}
