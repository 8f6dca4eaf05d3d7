#pragma once
// Takes every pointer event on its object and passes it to listeners per event, for objects
// that need pointer input without being a widget (drag areas, a steering wheel). Derived
// components override the On... methods and call the base to keep the listeners running.
#include "engine/core/Component.h"
#include "engine/serial/ReflectFwd.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class EventTrigger : public Component,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
 public:
  UiEvent<PointerEventData&> pointerEnter;
  UiEvent<PointerEventData&> pointerExit;
  UiEvent<PointerEventData&> pointerDown;
  UiEvent<PointerEventData&> pointerUp;
  UiEvent<PointerEventData&> pointerClick;
  UiEvent<PointerEventData&> beginDrag;
  UiEvent<PointerEventData&> drag;
  UiEvent<PointerEventData&> endDrag;

  const char* TypeName() const override { return "EventTrigger"; }

  void OnPointerEnter(PointerEventData& e) override { pointerEnter.Invoke(e); }
  void OnPointerExit(PointerEventData& e) override { pointerExit.Invoke(e); }
  void OnPointerDown(PointerEventData& e) override { pointerDown.Invoke(e); }
  void OnPointerUp(PointerEventData& e) override { pointerUp.Invoke(e); }
  void OnPointerClick(PointerEventData& e) override { pointerClick.Invoke(e); }
  void OnBeginDrag(PointerEventData& e) override { beginDrag.Invoke(e); }
  void OnDrag(PointerEventData& e) override { drag.Invoke(e); }
  void OnEndDrag(PointerEventData& e) override { endDrag.Invoke(e); }
};

}  // namespace engine::ui
