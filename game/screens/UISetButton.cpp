/*
 * Binds the button on its own object to showing the settings object, and unbinds it on
 * destruction.
 */
#include "game/screens/UISetButton.h"

#include "engine/ui/Button.h"

void UISetButton::Start() {
  if (auto* button = object().GetComponent<engine::ui::Button>())
    listener_ = button->onClick.AddListener([this] { openSetPanel(); });
}

void UISetButton::OnDestroy() {
  // The listener captures this, so it must not outlive the component.
  if (auto* button = object().GetComponent<engine::ui::Button>(); button && listener_) button->onClick.RemoveListener(listener_);
}

void UISetButton::openSetPanel() {
  if (engine::Object* panel = gameSetPanel.Get(); panel && !panel->activeSelf()) panel->SetActive(true);
}
