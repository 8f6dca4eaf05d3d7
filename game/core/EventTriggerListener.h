#pragma once
// A pointer-event listener any UI object can be given: six delegates, each called (when
// set) after the event trigger's own listeners have had the event. No event is swallowed.
#include <functional>

#include "engine/ui/EventTrigger.h"

class EventTriggerListener : public engine::ui::EventTrigger {
 public:
  using MouseAction = std::function<void(engine::ui::PointerEventData&)>;
  MouseAction onEnter, onExit, onClick, onDown, onUp, onDrag;

  const char* TypeName() const override { return "EventTriggerListener"; }

  // The object's listener, added when it has none.
  static EventTriggerListener& Get(engine::Object& obj) { return obj.GetOrAddComponent<EventTriggerListener>(); }

  void OnPointerEnter(engine::ui::PointerEventData& e) override {
    EventTrigger::OnPointerEnter(e);
    if (onEnter) onEnter(e);
  }
  void OnPointerExit(engine::ui::PointerEventData& e) override {
    EventTrigger::OnPointerExit(e);
    if (onExit) onExit(e);
  }
  void OnDrag(engine::ui::PointerEventData& e) override {
    EventTrigger::OnDrag(e);
    if (onDrag) onDrag(e);
  }
  void OnPointerDown(engine::ui::PointerEventData& e) override {
    EventTrigger::OnPointerDown(e);
    if (onDown) onDown(e);
  }
  void OnPointerUp(engine::ui::PointerEventData& e) override {
    EventTrigger::OnPointerUp(e);
    if (onUp) onUp(e);
  }
  void OnPointerClick(engine::ui::PointerEventData& e) override {
    EventTrigger::OnPointerClick(e);
    if (onClick) onClick(e);
  }
};
