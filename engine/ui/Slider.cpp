/*
 * Keeps a number within a range and shows it through the anchors of a fill and a handle rectangle.
 * Pointer input becomes a fraction of the track, then a value, and ends in Set, as the public
 * setters do. Set clamps, redraws and, if asked, notifies. Direction affects only the conversion
 * between fraction and screen, never the stored value.
 */
#include "engine/ui/Slider.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/ui/NamedEnumCodec.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

void Slider::Awake() {
  Selectable::Awake();
  // Reflection binds value_ directly, bypassing Set, so it is clamped here, without an event.
  value_ = Clamp(value_);
  UpdateVisuals();
}

float Slider::Clamp(float v) const {
  // The bounds may be given in reverse, while std::clamp needs the lower one first.
  const float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
  v = std::clamp(v, lo, hi);
  if (wholeNumbers_) v = std::round(v);
  return v;
}

void Slider::Set(float v, bool notify) {
  const float next = Clamp(v);
  if (next == value_) {
    // The visuals can change though the value does not: 5 in 0 to 10 sits at 0.5, but in 0 to 20
    // at 0.25.
    UpdateVisuals();
    return;
  }
  value_ = next;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(value_);
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }
void Slider::SetMinValue(float v) {
  minValue_ = v;
  Set(value_, true);
}
void Slider::SetMaxValue(float v) {
  maxValue_ = v;
  Set(value_, true);
}
void Slider::SetWholeNumbers(bool whole) {
  wholeNumbers_ = whole;
  Set(value_, true);
}

float Slider::normalizedValue() const {
  // Avoids dividing by zero on an empty range.
  if (minValue_ == maxValue_) return 0.0f;
  return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float n) { SetValue(minValue_ + (maxValue_ - minValue_) * std::clamp(n, 0.0f, 1.0f)); }

void Slider::UpdateVisuals() {
  const float n = normalizedValue();
  const bool vertical = direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
  const bool reversed = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
  const int axis = vertical ? 1 : 0;
  if (RectTransform* fill = fillRect.Get()) {
    Vec2 min(0.0f), max(1.0f);
    // At n 0.25 the fill covers 0.75 to 1 when reversed, and 0 to 0.25 otherwise.
    if (reversed) min[axis] = 1.0f - n;
    else max[axis] = n;
    fill->SetAnchors(min, max);
  }
  if (RectTransform* handle = handleRect.Get()) {
    Vec2 min(0.0f), max(1.0f);
    // Equal anchors pin the handle to a point along the track, while it still spans the other
    // axis.
    min[axis] = max[axis] = reversed ? 1.0f - n : n;
    handle->SetAnchors(min, max);
  }
}

// The parent is used because the fill's and handle's anchors are fractions of it, so pointer and
// visuals share one scale.
RectTransform* Slider::Track() {
  if (RectTransform* fill = fillRect.Get())
    if (Object* p = fill->object().parent())
      if (auto* rt = p->GetComponent<RectTransform>()) return rt;
  if (RectTransform* handle = handleRect.Get())
    if (Object* p = handle->object().parent())
      if (auto* rt = p->GetComponent<RectTransform>()) return rt;
  return object().GetComponent<RectTransform>();
}

void Slider::SetFromPointer(Vec2 screen) {
  RectTransform* track = Track();
  if (!track) return;
  const auto local = track->ScreenToLocal(screen);
  if (!local) return;
  const UiRect r = track->rect();
  const bool vertical = direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
  const bool reversed = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
  const int axis = vertical ? 1 : 0;
  if (r.size[axis] <= 0.0f) return;
  // The rectangle is measured from the pivot: 200 wide and starting at -100, a press at 50 gives
  // 150 / 200 = 0.75.
  float n = std::clamp(((*local)[axis] - r.position[axis]) / r.size[axis], 0.0f, 1.0f);
  if (reversed) n = 1.0f - n;
  SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
  Selectable::OnPointerDown(eventData);
  if (IsInteractable()) SetFromPointer(eventData.position);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

void Slider::OnDrag(PointerEventData& eventData) {
  // Asked again on each move, so a slider disabled during a drag stops following the pointer.
  if (IsInteractable()) SetFromPointer(eventData.position);
}

void Slider::Reflect(TypeBuilder<Slider>& t) { ReflectSlider(t); }

}  // namespace engine::ui

UI_NAMED_ENUM_CODEC_DEFINITION(engine::ui::SliderDirection)
