#include "game/screens/UIStartFailure.h"

#include <exception>

#include "engine/panels/PanelManager.h"
#include "engine/platform/SystemMessageBox.h"
#include "engine/tasks/Awaiters.h"
#include "game/screens/UILoadingPanel.h"

void UIStartFailure::Show(const std::string& reason) {
  if (engine::ui::Text* t = titleTxt.Get()) t->text = kTitle;
  if (engine::ui::Text* t = reasonTxt.Get()) {
    t->text = reason;
    t->object().SetActive(true);
  }
  if (engine::Object* p = progress.Get()) p->SetActive(false);
  if (noticed_) return;
  noticed_ = true;
  notice_ = engine::tasks::StartRoutine(*this, NoticeOnceDrawn(reason));
}

engine::tasks::Task<void> UIStartFailure::NoticeOnceDrawn(std::string reason) {
  // The box holds the frame loop while it is up, so the screen behind it is drawn first.
  co_await engine::tasks::NextFrame();
  co_await engine::tasks::NextFrame();
  engine::SystemMessageBox::Get().Show(engine::MessageBoxKind::Error, kBoxTitle, kBoxLead + reason);
}

void UIStartFailure::ShowOnLoadingPanel(const std::string& reason) {
  UIStartFailure* failure = nullptr;
  try {
    failure = engine::panels::PanelManager::Get().Open<UILoadingPanel>().object().GetComponent<UIStartFailure>();
  } catch (const std::exception&) {
    // No loading panel to show it on: the box still says it (standard error always does).
  }
  if (failure) failure->Show(reason);
  else engine::SystemMessageBox::Get().Show(engine::MessageBoxKind::Error, kBoxTitle, kBoxLead + reason);
}
