#pragma once
// A value between a minimum and a maximum, set by pressing or dragging along its track (the
// parent of its fill rectangle, else its own rectangle). `onValueChanged` fires only when the
// value really changes, after clamping (and rounding, for whole numbers). The fill rectangle
// stretches from the start to the value and the handle sits at the value.
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEnumCodec.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
inline std::span<const std::string_view> UiEnumNames(SliderDirection) {
  static constexpr std::string_view names[] = {"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"};
  return names;
}

}  // namespace engine::ui

UI_NAMED_ENUM_CODEC(engine::ui::SliderDirection)

namespace engine::ui {

class Slider : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
 public:
  Handle<RectTransform> fillRect;
  Handle<RectTransform> handleRect;
  SliderDirection direction = SliderDirection::LeftToRight;
  UiEvent<float> onValueChanged;

  const char* TypeName() const override { return "Slider"; }
  static void Reflect(TypeBuilder<Slider>& t);

  float value() const { return value_; }
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float minValue() const { return minValue_; }
  float maxValue() const { return maxValue_; }
  // The value is clamped into the new range (and notifies when that changes it).
  void SetMinValue(float v);
  void SetMaxValue(float v);
  bool wholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool whole);
  // 0 at the minimum, 1 at the maximum.
  float normalizedValue() const;
  void SetNormalizedValue(float n);

  void OnPointerDown(PointerEventData& eventData) override;
  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;

 protected:
  void Awake() override;
  template <class T>
  static void ReflectSlider(TypeBuilder<T>& t) {
    ReflectSelectable(t);
    t.Field("fillRect", static_cast<Handle<RectTransform> T::*>(&Slider::fillRect))
        .Field("handleRect", static_cast<Handle<RectTransform> T::*>(&Slider::handleRect))
        .Field("direction", static_cast<SliderDirection T::*>(&Slider::direction))
        .Field("minValue", static_cast<float T::*>(&Slider::minValue_))
        .Field("maxValue", static_cast<float T::*>(&Slider::maxValue_))
        .Field("wholeNumbers", static_cast<bool T::*>(&Slider::wholeNumbers_))
        .Field("value", static_cast<float T::*>(&Slider::value_));
  }

 private:
  float Clamp(float v) const;
  void Set(float v, bool notify);
  void UpdateVisuals();
  void SetFromPointer(Vec2 screen);
  RectTransform* Track();

  float minValue_ = 0.0f;
  float maxValue_ = 1.0f;
  bool wholeNumbers_ = false;
  float value_ = 0.0f;
};

}  // namespace engine::ui
