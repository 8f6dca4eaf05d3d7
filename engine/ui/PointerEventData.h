#pragma once
// One pointer's state as its handlers see it. Positions are screen pixels from the lower-left
// corner, y up (the canvas's frame; the input layer's pixels are y down).
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine::ui {

struct PointerEventData {
  int pointerId = 0;          // 0 the mouse, 1.. touches
  Vec2 position{0.0f};        // now
  Vec2 delta{0.0f};           // movement during this frame
  Vec2 pressPosition{0.0f};   // where it last went down
  Vec2 scrollDelta{0.0f};     // wheel notches this frame (x right, y away from the user)

  Handle<Object> pointerEnter;     // the topmost pointer target under it
  Handle<Object> rawPointerPress;  // the target hit when it went down
  Handle<Object> pointerPress;     // the object whose handler took the press
  Handle<Object> pointerDrag;      // the object that takes drags of this press

  bool dragging = false;           // a drag has begun for this press
  bool eligibleForClick = false;   // still a click: it has not moved beyond the drag threshold
  // A press handler may clear it so that a drag begins with the first movement (sliders).
  bool useDragThreshold = true;
  int clickCount = 0;              // clicks in a row on the same object, each within 0.3 s
  double clickTime = 0.0;          // unscaled seconds of the last click

  bool IsPointerMoving() const { return delta.x != 0.0f || delta.y != 0.0f; }
};

}  // namespace engine::ui
