/*
 * Gives the garage pages their shared access to the panel and the car manager.
 */
#include "game/garage/ChangeCarAppearanceChildPanelBase.h"

#include "engine/panels/PanelManager.h"
#include "game/garage/UIChangeCarAppearancePanel.h"
#include "game/vehicle/CarManager.h"

::UIChangeCarAppearancePanel* ChangeCarAppearanceChildPanelBase::UIChangeCarAppearancePanel() {
  // SetPanel normally fills this handle; the lookup runs only while it is empty, and is tried
  // again on the next call if no panel was found.
  if (!_uiChangeCarAppearancePanel)
    _uiChangeCarAppearancePanel.Reset(engine::panels::PanelManager::Get().Get<::UIChangeCarAppearancePanel>());
  return _uiChangeCarAppearancePanel.Get();
}

::CarManager& ChangeCarAppearanceChildPanelBase::CarManager() { return ::CarManager::Instance(); }

void ChangeCarAppearanceChildPanelBase::SetPanel(::UIChangeCarAppearancePanel& panel) { _uiChangeCarAppearancePanel.Reset(&panel); }
