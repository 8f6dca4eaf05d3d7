#pragma once
// A scroll view: its content rectangle is dragged (or wheeled) inside the viewport and kept
// from leaving it; released with speed it glides on and slows down. Content that is smaller
// than the viewport rests at the viewport's top-left. Put a RectMask on the viewport to clip.
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  Handle<RectTransform> content;
  Handle<RectTransform> viewport;  // none: the scroll view's own rectangle
  bool horizontal = false;
  bool vertical = true;
  bool inertia = true;
  float decelerationRate = 0.135f;   // share of the speed left after one second
  float scrollSensitivity = 30.0f;   // canvas units per wheel notch
  UiEvent<Vec2> onValueChanged;      // the normalized position, whenever the content moved

  const char* TypeName() const override { return "ScrollRect"; }
  static void Reflect(TypeBuilder<ScrollRect>& t);

  // 0 at the left or bottom end, 1 at the right or top end of the scroll range.
  Vec2 normalizedPosition();
  void SetNormalizedPosition(Vec2 n);
  Vec2 velocity() const { return velocity_; }  // canvas units per second
  void StopMovement() { velocity_ = Vec2(0.0f); }
  bool isDragging() const { return dragging_; }

  RectTransform* viewRect();
  // The content's bounds and the view's, in the viewport's own units.
  UiRect ContentBounds();
  UiRect ViewBounds();

  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;
  void OnScroll(PointerEventData& eventData) override;

 protected:
  void LateUpdate() override;

 private:
  // How far the content must move (viewport units) to sit inside the view.
  Vec2 ClampOffset();
  void MoveContent(Vec2 anchored);

  bool dragging_ = false;
  Vec2 pointerStart_{0.0f};
  Vec2 contentStart_{0.0f};
  Vec2 velocity_{0.0f};
  Vec2 prevPosition_{0.0f};
  bool havePrev_ = false;
};

}  // namespace engine::ui
