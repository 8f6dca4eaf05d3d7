#pragma once
// The throttle bar: the height of the pointer on the bar is the throttle ratio, held while the
// pointer is down (the drive's throttle pedal is held every frame). W is a fully pressed
// throttle and S a brake pedal worked by the key. The throttle and the brake are separate
// pedals: letting one go never lets the other go. Sits on the bar's button object, so it hears
// the same pointer events as the button.
#include "engine/core/Component.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"

class UIThrottle : public engine::Component,
                   public engine::ui::IPointerDownHandler,
                   public engine::ui::IDragHandler,
                   public engine::ui::IPointerUpHandler {
 public:
  engine::Handle<engine::ui::Button> throttleBtn;  // the bar's button; its target image is the bar
  engine::Handle<engine::ui::Image> motorqueLine;  // filled image showing the ratio (clamped to 0..1)

  const char* TypeName() const override { return "UIThrottle"; }
  static void Reflect(engine::TypeBuilder<UIThrottle>& t) {
    t.Field("throttleBtn", &UIThrottle::throttleBtn).Field("motorqueLine", &UIThrottle::motorqueLine);
  }

  // The fill and the drive's throttle ratio (passed on unclamped).
  void SetThrottleRatio(float throttleRatio);
  // The ratio for a pointer: its height above the bar's bottom over the bar's height, both in
  // screen pixels (not clamped: below the bar is negative, above it more than 1).
  float ThrottleRatioAt(engine::Vec2 screenPosition);
  void CatualaetThroeelRatio(const engine::ui::PointerEventData& eventData);

  void PointerDown(engine::Vec2 position);
  void Drag(engine::Vec2 position);
  void PointerUp();
  // The per-frame step: held throttle, then the S and W keys.
  void Step();

  void OnPointerDown(engine::ui::PointerEventData& eventData) override;
  void OnDrag(engine::ui::PointerEventData& eventData) override;
  void OnPointerUp(engine::ui::PointerEventData& eventData) override;

 protected:
  void Update() override { Step(); }
};
