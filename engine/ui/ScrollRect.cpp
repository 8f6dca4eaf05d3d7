/*
 * Moves a content rectangle under a viewport by changing its anchored position. Drags, the wheel,
 * the glide and normalized positions all go through MoveContent, which applies the move and then
 * pulls the content back by whatever ClampOffset measures. LateUpdate runs last in the frame's
 * flow: it samples speed during a drag, glides after it, and reports a changed position. Bounds
 * are compared in the viewport's own units.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/App.h"
#include "engine/serial/ComponentRegistry.h"

namespace engine::ui {

void ScrollRect::Reflect(TypeBuilder<ScrollRect>& t) {
  t.Field("content", &ScrollRect::content)
      .Field("viewport", &ScrollRect::viewport)
      .Field("horizontal", &ScrollRect::horizontal)
      .Field("vertical", &ScrollRect::vertical)
      .Field("inertia", &ScrollRect::inertia)
      .Field("decelerationRate", &ScrollRect::decelerationRate)
      .Field("scrollSensitivity", &ScrollRect::scrollSensitivity);
}

RectTransform* ScrollRect::viewRect() {
  if (RectTransform* v = viewport.Get()) return v;
  // Adds the component when it is missing, so callers use the result without a null check.
  return &object().GetOrAddComponent<RectTransform>();
}

UiRect ScrollRect::ViewBounds() { return viewRect()->rect(); }

UiRect ScrollRect::ContentBounds() {
  RectTransform* c = content.Get();
  RectTransform* v = viewRect();
  if (!c) return UiRect{};
  // Taking the bounds of all four converted corners gives an upright box even when the content is
  // rotated or scaled against the viewport.
  const auto corners = c->WorldCorners();
  Vec2 lo(0.0f), hi(0.0f);
  bool first = true;
  for (const Vec2& w : corners) {
    const auto local = v->ScreenToLocal(w);
    if (!local) return UiRect{};
    lo = first ? *local : glm::min(lo, *local);
    hi = first ? *local : glm::max(hi, *local);
    first = false;
  }
  return UiRect::MinMax(lo, hi);
}

Vec2 ScrollRect::ClampOffset() {
  const UiRect view = ViewBounds();
  const UiRect c = ContentBounds();
  Vec2 offset(0.0f);
  for (int axis = 0; axis < 2; ++axis) {
    if ((axis == 0 && !horizontal) || (axis == 1 && !vertical)) continue;
    if (c.size[axis] <= view.size[axis]) {
      // Short content rests at the start: the left edge, or the top edge.
      offset[axis] = axis == 0 ? view.xMin() - c.xMin() : view.yMax() - c.yMax();
    } else if (c.min()[axis] > view.min()[axis]) {
      // A view from -100 to 100 and content from -80 to 220 give -20, so the content then spans
      // -100 to 200 and no gap is left.
      offset[axis] = view.min()[axis] - c.min()[axis];
    } else if (c.max()[axis] < view.max()[axis]) {
      offset[axis] = view.max()[axis] - c.max()[axis];
    }
  }
  return offset;
}

void ScrollRect::MoveContent(Vec2 anchored) {
  RectTransform* c = content.Get();
  if (!c) return;
  const Vec2 now = c->anchoredPosition();
  if (!horizontal) anchored.x = now.x;
  if (!vertical) anchored.y = now.y;
  if (anchored != now) c->SetAnchoredPosition(anchored);
  // Measured only after the move is set, because ClampOffset reads where the content stands now.
  const Vec2 fix = ClampOffset();
  if (fix != Vec2(0.0f)) {
    c->SetAnchoredPosition(c->anchoredPosition() + fix);
    // An edge stops the speed on its own axis only, so a diagonal glide goes on along the other.
    for (int axis = 0; axis < 2; ++axis)
      if (fix[axis] != 0.0f) velocity_[axis] = 0.0f;
  }
}

Vec2 ScrollRect::normalizedPosition() {
  const UiRect view = ViewBounds();
  const UiRect c = ContentBounds();
  Vec2 n(0.0f);
  for (int axis = 0; axis < 2; ++axis) {
    const float range = c.size[axis] - view.size[axis];
    // A view starting at -100 and content at -150 with a range of 100 give 0.5. Without a range
    // the result is 0 across and 1 up, matching the left and top edges where ClampOffset rests
    // short content.
    n[axis] = range > 0.0f ? (view.min()[axis] - c.min()[axis]) / range : (axis == 1 ? 1.0f : 0.0f);
  }
  return n;
}

void ScrollRect::SetNormalizedPosition(Vec2 n) {
  RectTransform* c = content.Get();
  if (!c) return;
  const UiRect view = ViewBounds();
  const UiRect b = ContentBounds();
  Vec2 anchored = c->anchoredPosition();
  for (int axis = 0; axis < 2; ++axis) {
    const float range = b.size[axis] - view.size[axis];
    if (range <= 0.0f) continue;
    // The inverse of normalizedPosition: n 0.25 over a range of 100 with the view at -100 wants
    // the content's lower edge at -125.
    const float wantMin = view.min()[axis] - std::clamp(n[axis], 0.0f, 1.0f) * range;
    anchored[axis] += wantMin - b.min()[axis];
  }
  MoveContent(anchored);
}

// A press alone halts a glide, before any drag begins.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = Vec2(0.0f); }

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
  RectTransform* c = content.Get();
  // Measured from the press, so the content keeps to the finger over the drag threshold too.
  const auto local = viewRect()->ScreenToLocal(eventData.pressPosition);
  if (!c || !local) return;
  dragging_ = true;
  pointerStart_ = *local;
  contentStart_ = c->anchoredPosition();
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
  if (!dragging_) return;
  const auto local = viewRect()->ScreenToLocal(eventData.position);
  if (!local) return;
  // Worked out from the start of the drag, not from the last event, so a pointer that overshoots
  // an edge must come back the same distance before the content moves again.
  MoveContent(contentStart_ + (*local - pointerStart_));
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnScroll(PointerEventData& eventData) {
  RectTransform* c = content.Get();
  if (!c) return;
  Vec2 delta = eventData.scrollDelta;
  delta.y = -delta.y;  // the wheel turned away from the user shows what lies above
  if (vertical && !horizontal) {
    // With one scroll axis the stronger wheel direction drives it: (3, 1) on a vertical view
    // becomes (0, 3).
    if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
    delta.x = 0.0f;
  }
  if (horizontal && !vertical) {
    if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
    delta.y = 0.0f;
  }
  velocity_ = Vec2(0.0f);
  MoveContent(c->anchoredPosition() + delta * scrollSensitivity);
}

void ScrollRect::LateUpdate() {
  RectTransform* c = content.Get();
  if (!c) return;
  const float dt = App::Current().time().unscaledDeltaTime;
  if (dragging_) {
    if (havePrev_ && dt > 0.0f) {
      const Vec2 v = (c->anchoredPosition() - prevPosition_) / dt;
      // Smooths the speed over several frames: a 0.02 s frame counts for a fifth, and one of 0.1 s
      // or longer replaces the old speed.
      velocity_ = glm::mix(velocity_, v, std::min(1.0f, dt * 10.0f));
    }
  } else if (inertia && velocity_ != Vec2(0.0f) && dt > 0.0f) {
    // The power makes the slowdown independent of frame rate: two half-second steps leave the same
    // share as one full second.
    velocity_ *= std::pow(decelerationRate, dt);
    if (glm::length(velocity_) < 1.0f) velocity_ = Vec2(0.0f);
    MoveContent(c->anchoredPosition() + velocity_ * dt);
  } else {
    if (!inertia) velocity_ = Vec2(0.0f);
    MoveContent(c->anchoredPosition());  // keeps the content in place when its size changes
  }
  const Vec2 now = c->anchoredPosition();
  // The first pass only records the position, so no event fires for the initial placement.
  if (!havePrev_ || now != prevPosition_) {
    const bool moved = havePrev_;
    prevPosition_ = now;
    havePrev_ = true;
    if (moved) onValueChanged.Invoke(normalizedPosition());
  }
}

}  // namespace engine::ui
