#pragma once
// The remove-ads panel: the progress toward the ad-free period (videos done out of five) and a
// button for the next video, or, while the period runs, the time left.
#include <memory>

#include "engine/panels/UIPanel.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

struct UIRemoveAdPanelData : engine::panels::UIPanelData {};

class UIRemoveAdPanel : public engine::panels::UIPanel {
 public:
  static constexpr const char* Name = "UIRemoveAdPanel";
  const char* TypeName() const override { return Name; }

  engine::Handle<engine::ui::Button> MaskClick;
  engine::Handle<engine::ui::RectTransform> animTran;
  engine::Handle<engine::ui::Button> CloseBtn;
  engine::Handle<engine::ui::Text> TipTxt;
  engine::Handle<engine::Object> RemoveADTran;
  engine::Handle<engine::ui::Text> RemainTimeTxt;
  engine::Handle<engine::Object> NoRemoveADTran;
  engine::Handle<engine::ui::Button> ShowRewardAdBtn;
  engine::Handle<engine::ui::Text> adProcessTxt;
  std::shared_ptr<UIRemoveAdPanelData> mPrivateData;

  static void Reflect(engine::TypeBuilder<UIRemoveAdPanel>& t) {
    t.Field("MaskClick", &UIRemoveAdPanel::MaskClick)
        .Field("animTran", &UIRemoveAdPanel::animTran)
        .Field("CloseBtn", &UIRemoveAdPanel::CloseBtn)
        .Field("TipTxt", &UIRemoveAdPanel::TipTxt)
        .Field("RemoveADTran", &UIRemoveAdPanel::RemoveADTran)
        .Field("RemainTimeTxt", &UIRemoveAdPanel::RemainTimeTxt)
        .Field("NoRemoveADTran", &UIRemoveAdPanel::NoRemoveADTran)
        .Field("ShowRewardAdBtn", &UIRemoveAdPanel::ShowRewardAdBtn)
        .Field("adProcessTxt", &UIRemoveAdPanel::adProcessTxt);
  }

  void OnInit(const std::shared_ptr<engine::panels::UIPanelData>& data) override;
  void OnOpen(const std::shared_ptr<engine::panels::UIPanelData>& data) override;
  void OnClose() override;

  void RefreshUI();
  void RefreshProcessTxt();
  void RefreshRemainTimeTxt();
  void OnOneRewardShow(bool isSuccess);
  void OnRemeveAdSuccess();
  void OnCancelRemoveAD() { RefreshUI(); }

 protected:
  // After the frame's updates, so the time left is the one the manager has just measured.
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void OnCloseClick();
  void Unsubscribe();
  int cancelSubscription_ = 0;
};
