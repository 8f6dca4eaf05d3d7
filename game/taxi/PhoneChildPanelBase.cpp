/*
 * Shows and hides an app and swaps its single page, the stack holding one entry at most.
 */
#include "game/taxi/PhoneChildPanelBase.h"

void PhoneChildPanelBase::OpenPanel() {
  if (!isInit) {
    InitSelf();
    isInit = true;
  }
  object().SetActive(true);
}

void PhoneChildPanelBase::ClosePanel() { object().SetActive(false); }

void PhoneChildPanelBase::OpenChildPanel(engine::ui::RectTransform* panel) {
  if (!panelStack.empty()) {
    if (engine::ui::RectTransform* top = panelStack.back().Get()) top->object().SetActive(false);
    panelStack.pop_back();
  }
  // A null panel still hides the old page and leaves the stack empty, so currentPage then gives
  // null.
  if (!panel) return;
  panelStack.emplace_back(panel);
  panel->object().SetActive(true);
}

engine::ui::RectTransform* PhoneChildPanelBase::currentPage() const {
  return panelStack.empty() ? nullptr : panelStack.back().Get();
}
