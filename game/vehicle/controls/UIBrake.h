#pragma once
// The brake pedal: pressed, it holds the drive's brake, lights the brake lamp and sets the
// shared brake flag; released, it lets the brake go (the throttle stays as it is), lamp off,
// flag cleared. Space works the same way, held apart from the pointer: the lamp and the flag stay
// while either holds the pedal.
#include "engine/core/Component.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"
#include "game/vehicle/BrakeSource.h"

class UIBrake : public engine::Component, public engine::ui::IPointerDownHandler, public engine::ui::IPointerUpHandler {
 public:
  engine::Handle<engine::ui::Button> uiBrake;  // the pedal's button; not read

  const char* TypeName() const override { return "UIBrake"; }
  static void Reflect(engine::TypeBuilder<UIBrake>& t) { t.Field("uiBrake", &UIBrake::uiBrake); }

  void Press(BrakeSource source = BrakeSource::Pedal);
  void Release(BrakeSource source = BrakeSource::Pedal);
  // The per-frame step: Space's press and release.
  void Step();

  void OnPointerDown(engine::ui::PointerEventData& /*eventData*/) override { Press(); }
  void OnPointerUp(engine::ui::PointerEventData& /*eventData*/) override { Release(); }

 protected:
  void Update() override { Step(); }

 private:
  unsigned held_ = 0;  // BrakeSource bits of the pointer and Space
};
