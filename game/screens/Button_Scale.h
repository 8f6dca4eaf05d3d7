#pragma once
// A button that shrinks to 0.9 while it is pressed and grows back when released.
#include "engine/serial/ComponentRegistry.h"
#include "engine/ui/Button.h"

class Button_Scale : public engine::ui::Button {
 public:
  static constexpr float smallScale = 0.9f;
  static constexpr float kSeconds = 0.2f;

  const char* TypeName() const override { return "Button_Scale"; }
  static void Reflect(engine::TypeBuilder<Button_Scale>& t) { ReflectSelectable(t); }

  void OnDown(engine::ui::PointerEventData& e);
  void OnUp(engine::ui::PointerEventData& e);

 protected:
  void Start() override;
};
