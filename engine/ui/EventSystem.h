#pragma once
// Routes the frame's pointers to UI objects: hover enter and exit, down, up, click, drags and
// the wheel, for every pointer at once (the mouse is pointer 0, touches 1..), and keeps the
// selected widget (the text field being typed into). A click needs the release over the
// object that took the press, and is lost once the pointer has moved beyond the drag threshold.
#include <functional>
#include <map>
#include <vector>

#include "engine/platform/Input.h"
#include "engine/ui/PointerEventData.h"

namespace engine::ui {

class Selectable;

class EventSystem {
 public:
  float dragThreshold = 10.0f;  // pixels from the press before a drag begins and a click is lost

  // The topmost pointer target at a screen point (pixels, y up), or null.
  using Raycaster = std::function<Object*(Vec2 screen)>;
  // One frame of pointers; `screenHeight` turns the input's y-down pixels around, `now` is
  // unscaled seconds.
  void Process(const Input& input, float screenHeight, const Raycaster& raycast, double now);

  // The state of a pointer known this frame, or null.
  const PointerEventData* FindPointer(int id) const;
  // The pointer is over a UI target (so it should not steer the camera, say).
  bool IsPointerOverUi(int id) const;

  Selectable* selected() const;
  // Selects a widget (null: none); the old one hears OnDeselect, the new one OnSelect.
  void SetSelected(Selectable* selectable);

  // Forgets every pointer without sending events.
  void Reset() { pointers_.clear(); }

 private:
  struct PointerState {
    PointerEventData data;
    std::vector<Handle<Object>> hovered;  // the target under the pointer and its parents
    Handle<Object> clickTarget;
    Handle<Object> lastClickTarget;
    bool pressed = false;
  };
  void UpdateHover(PointerState& st, Object* hit);
  void Press(PointerState& st, Object* hit);
  void Drag(PointerState& st);
  void Release(PointerState& st, Object* hit, double now);
  void SelectFrom(Object* hit);

  std::map<int, PointerState> pointers_;
  Handle<Component> selected_;
  std::vector<int> seen_;  // the pointer ids of the frame being processed
};

}  // namespace engine::ui
