#pragma once
// A push button: raises `onClick` when clicked while interactable.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class Button : public Selectable, public IPointerClickHandler {
 public:
  UiEvent<> onClick;

  const char* TypeName() const override { return "Button"; }
  static void Reflect(TypeBuilder<Button>& t);

  // Clicks the button from code (as a pointer would, when interactable).
  void Click();
  void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace engine::ui
