#pragma once
// A floating joystick: the stick base appears where a pointer goes down, the knob follows the
// pointer within `range` of the base, and `drugdata` is the knob's deflection as a share of
// `range`. Its first child is the base, the base's first child the knob. Nothing reads it yet.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/ui/EventHandlers.h"

class Rocker : public engine::Component,
               public engine::ui::IPointerDownHandler,
               public engine::ui::IDragHandler,
               public engine::ui::IPointerUpHandler {
 public:
  float drugdata = 0.0f;             // deflection, 0..1 of range
  engine::Vec2 rockerPos{0.0f};      // the knob's local x and y
  float range = 100.0f;              // the knob's travel, screen pixels

  const char* TypeName() const override { return "Rocker"; }
  static void Reflect(engine::TypeBuilder<Rocker>& t) { t.Field("range", &Rocker::range); }

  void PointerDown(engine::Vec2 position);
  void Drag(engine::Vec2 position);
  void PointerUp();

  void OnPointerDown(engine::ui::PointerEventData& eventData) override;
  void OnDrag(engine::ui::PointerEventData& eventData) override;
  void OnPointerUp(engine::ui::PointerEventData& eventData) override;

 private:
  engine::Object* Base() const;
  engine::Object* Knob() const;
};
