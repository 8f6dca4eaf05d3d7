/*
 * Pointer clicks and clicks from code share one check, so a disabled or non-interactable button
 * stays silent.
 */
#include "engine/ui/Button.h"
#include "engine/serial/ComponentRegistry.h"

namespace engine::ui {

void Button::Click() {
  if (isActiveAndEnabled() && IsInteractable()) onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData&) { Click(); }

void Button::Reflect(TypeBuilder<Button>& t) { ReflectSelectable(t); }

}  // namespace engine::ui
