#pragma once
// The test-passed panel: stay in the scene with the exam finished, or go home.
#include "engine/panels/UIPanel.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/ui/Button.h"

class UIVectoryPanel : public engine::panels::UIPanel {
 public:
  engine::Handle<engine::ui::Button> retryBtn;
  engine::Handle<engine::ui::Button> backHmoeBtn;

  const char* TypeName() const override { return "UIVectoryPanel"; }
  static void Reflect(engine::TypeBuilder<UIVectoryPanel>& t) {
    t.Field("retryBtn", &UIVectoryPanel::retryBtn).Field("backHmoeBtn", &UIVectoryPanel::backHmoeBtn);
  }

  void OnInit(const std::shared_ptr<engine::panels::UIPanelData>& data) override;
  void retryClick() { CloseSelf(); }
  void backHomeClick();
};
