#pragma once
// The hand brake: it only sets the shared hand-brake flag while a pointer is down on it.
#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"

class UIHandBrake : public engine::Component, public engine::ui::IPointerDownHandler, public engine::ui::IPointerUpHandler {
 public:
  const char* TypeName() const override { return "UIHandBrake"; }

  void OnPointerDown(engine::ui::PointerEventData& eventData) override;
  void OnPointerUp(engine::ui::PointerEventData& eventData) override;
};
