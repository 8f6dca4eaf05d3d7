#pragma once
// The notice the network watchdog opens when the connection is lost: a retry button that
// checks for up to two seconds (a typing "checking..." text meanwhile) and closes the notice
// as soon as the network is back; hiding it resumes the watchdog.
#include "engine/panels/UIPanel.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/tasks/Scheduler.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class UIOffLinePanel : public engine::panels::UIPanel {
 public:
  static constexpr float retryTime = 2.0f;  // s of real time, the longest check per press
  static constexpr float kTypeSeconds = 1.0f;

  engine::Handle<engine::ui::Button> Retrybtn;
  engine::Handle<engine::ui::Image> tipPanel;
  engine::Handle<engine::ui::Text> tipTxt;

  const char* TypeName() const override { return "UIOffLinePanel"; }
  static void Reflect(engine::TypeBuilder<UIOffLinePanel>& t) {
    t.Field("Retrybtn", &UIOffLinePanel::Retrybtn).Field("tipPanel", &UIOffLinePanel::tipPanel).Field("tipTxt", &UIOffLinePanel::tipTxt);
  }

  void OnInit(const std::shared_ptr<engine::panels::UIPanelData>& data) override;
  void OnOpen(const std::shared_ptr<engine::panels::UIPanelData>& data) override;
  void OnHide() override;
  void OnRetry();
  engine::tasks::Task<void> CheckNet();

 private:
  void StartTyping(const std::string& text);
  void StopTyping();
  engine::TweenId typing_ = 0;
  engine::tasks::RoutineHandle check_;
};
