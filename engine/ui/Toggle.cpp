/*
 * Keeps the flag and its graphic's enabled state in step; clicks go through SetIsOn, and only
 * while the toggle is interactable.
 */
#include "engine/ui/Toggle.h"
#include "engine/serial/ComponentRegistry.h"

namespace engine::ui {

void Toggle::Awake() {
  Selectable::Awake();
  ShowGraphic();
}

void Toggle::ShowGraphic() {
  if (Graphic* g = graphic.Get()) g->SetEnabled(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  ShowGraphic();
}

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  SetIsOnWithoutNotify(on);
  // Raised last, so listeners already see the new value.
  onValueChanged.Invoke(isOn_);
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::Reflect(TypeBuilder<Toggle>& t) { ReflectToggle(t); }

}  // namespace engine::ui
