#include "engine/ui/Button.h"

namespace engine::ui {

void Button::Click() {
  if (isActiveAndEnabled() && IsInteractable()) onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData&) { Click(); }

}  // namespace engine::ui
