/*
 * Passes a tab button's click to the garage panel, which switches pages, and shows or hides the
 * button's mark.
 */
#include "game/garage/SelectChangeItemBase.h"

#include "engine/panels/PanelManager.h"
#include "game/garage/UIChangeCarAppearancePanel.h"

::UIChangeCarAppearancePanel* SelectChangeItemBase::UIChangeCarAppearancePanel() {
  if (!_uiChangeCarAppearancePanel)
    _uiChangeCarAppearancePanel.Reset(engine::panels::PanelManager::Get().Get<::UIChangeCarAppearancePanel>());
  return _uiChangeCarAppearancePanel.Get();
}

void SelectChangeItemBase::InitSelf(SelectChangeItemBase& button) {
  engine::Handle<SelectChangeItemBase> self(&button);
  if (auto* b = clickBtn.Get())
    b->onClick.AddListener([this, self] {
      // The subclasses pass themselves as the button, so an empty handle also means that this
      // object is gone and must not be used.
      if (SelectChangeItemBase* target = self.Get()) OnSelectBtnClick(*target);
    });
}

void SelectChangeItemBase::OnSelectBtnClick(SelectChangeItemBase& button) {
  if (::UIChangeCarAppearancePanel* panel = UIChangeCarAppearancePanel()) panel->OnSelectChildPanel(button);
}

void SelectChangeItemBase::OnClickSelect(bool isSelect) {
  if (auto* mark = SelectImg.Get()) mark->object().SetActive(isSelect);
}
