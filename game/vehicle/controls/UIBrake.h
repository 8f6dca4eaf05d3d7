#pragma once
// The brake pedal: pressed, it holds the drive's brake, lights the brake lamp and sets the
// shared brake flag; released, it lets the brake go (the throttle stays as it is), lamp off,
// flag cleared. Space works the same way.
#include "engine/core/Component.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"

class UIBrake : public engine::Component, public engine::ui::IPointerDownHandler, public engine::ui::IPointerUpHandler {
 public:
  engine::Handle<engine::ui::Button> uiBrake;  // the pedal's button; not read

  const char* TypeName() const override { return "UIBrake"; }
  static void Reflect(engine::TypeBuilder<UIBrake>& t) { t.Field("uiBrake", &UIBrake::uiBrake); }

  void Press();
  void Release();
  // The per-frame step: Space's press and release.
  void Step();

  void OnPointerDown(engine::ui::PointerEventData& /*eventData*/) override { Press(); }
  void OnPointerUp(engine::ui::PointerEventData& /*eventData*/) override { Release(); }

 protected:
  void Update() override { Step(); }
};
