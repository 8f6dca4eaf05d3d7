/*
 * Passes a panel's requests to hide or close itself to the panel manager, which runs the
 * callbacks.
 */
#include "engine/panels/UIPanel.h"

#include "engine/panels/PanelManager.h"

namespace engine::panels {

bool UIPanel::isShown() const { return !closing_ && IsUsable() && object().activeSelf(); }

void UIPanel::HideSelf() { PanelManager::Get().Hide(*this); }

void UIPanel::CloseSelf() { PanelManager::Get().Close(*this); }

}  // namespace engine::panels
