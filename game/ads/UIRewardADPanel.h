#pragma once
// The rewarded-video prompt: a translated tip and a watch button; the caller's reward runs once
// a video has been watched to its end, and the prompt then closes.
#include <functional>
#include <memory>
#include <string>

#include "engine/panels/UIPanel.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

struct UIRewardADPanelData : engine::panels::UIPanelData {};

class UIRewardADPanel : public engine::panels::UIPanel {
 public:
  static constexpr const char* Name = "UIRewardADPanel";
  const char* TypeName() const override { return Name; }

  engine::Handle<engine::ui::Text> TipTxt;
  engine::Handle<engine::ui::Button> ShowRewardAdBtn;
  engine::Handle<engine::ui::Button> closeBtn;
  std::function<void()> rewardCallBack;
  std::shared_ptr<UIRewardADPanelData> mPrivateData;

  static void Reflect(engine::TypeBuilder<UIRewardADPanel>& t) {
    t.Field("TipTxt", &UIRewardADPanel::TipTxt)
        .Field("ShowRewardAdBtn", &UIRewardADPanel::ShowRewardAdBtn)
        .Field("closeBtn", &UIRewardADPanel::closeBtn);
  }

  // The tip is a localisation term.
  void ShowTip(const std::string& msg, std::function<void()> callBack);
  void ShowReward();
  void OnInit(const std::shared_ptr<engine::panels::UIPanelData>& data) override;
};
