#pragma once
// What a loading screen shows when the start-up stops: a plain title, "启动失败", and the reason
// as the failed step gave it (the file it names included); whatever said the start was going on
// (the bar, "正在加载…") goes. Where a player sits at the window, a message box then says the
// same once the screen has been drawn; the screen stays after it is closed.
//
// It sits on the boot scene's loading screen and on the loading panel; the boot shows it on the
// boot scene's screen while that still exists, else on the loading panel.
#include <string>

#include "engine/core/Component.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/tasks/Scheduler.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Text.h"

class UIStartFailure : public engine::Component {
 public:
  static constexpr const char* kTitle = "启动失败";
  // The native box draws with the system's fonts, which cannot be trusted with Chinese.
  static constexpr const char* kBoxTitle = "roadtest";
  static constexpr const char* kBoxLead = "The game could not start:\n";

  engine::Handle<engine::ui::Text> titleTxt;   // the screen's title, which becomes kTitle
  engine::Handle<engine::ui::Text> reasonTxt;  // the reason
  engine::Handle<engine::Object> progress;     // the bar and the loading words, hidden

  const char* TypeName() const override { return "UIStartFailure"; }
  static void Reflect(engine::TypeBuilder<UIStartFailure>& t) {
    t.Field("titleTxt", &UIStartFailure::titleTxt).Field("reasonTxt", &UIStartFailure::reasonTxt).Field("progress", &UIStartFailure::progress);
  }

  void Show(const std::string& reason);
  // Opens the loading panel and shows the failure on it (the boot scene's screen is gone).
  static void ShowOnLoadingPanel(const std::string& reason);

 private:
  engine::tasks::Task<void> NoticeOnceDrawn(std::string reason);
  engine::tasks::RoutineHandle notice_;
  bool noticed_ = false;
};
