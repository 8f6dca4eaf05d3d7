#include "game/vehicle/controls/UIThrottle.h"

#include <algorithm>

#include "engine/platform/InputService.h"
#include "engine/ui/RectTransform.h"
#include "game/vehicle/AllUIControlManager.h"
#include "game/vehicle/CarControler.h"

namespace {
// The two pedals are held apart in the drive: letting the throttle go leaves the brake as it is.
void Throttle(bool held) {
  if (CarControler* car = CarControler::InstanceNotAutoCreate()) car->SetThrottle(held);
}
void BrakeByS(bool held) {
  if (CarControler* car = CarControler::InstanceNotAutoCreate()) car->SetBrake(BrakeSource::SKey, held);
}

// The bar's rectangle in screen pixels: the button's target image, else the button's own object.
engine::ui::RectTransform* BarRect(UIThrottle& throttle) {
  engine::ui::Button* button = throttle.throttleBtn.Get();
  engine::Object* bar = nullptr;
  if (button) bar = button->targetGraphic ? &button->targetGraphic->object() : &button->object();
  else bar = &throttle.object();
  return bar->GetComponent<engine::ui::RectTransform>();
}
}  // namespace

void UIThrottle::SetThrottleRatio(float throttleRatio) {
  if (engine::ui::Image* line = motorqueLine.Get()) line->fillAmount = std::clamp(throttleRatio, 0.0f, 1.0f);
  if (CarControler* car = CarControler::InstanceNotAutoCreate()) car->currentThrottleRatio = throttleRatio;
}

float UIThrottle::ThrottleRatioAt(engine::Vec2 screenPosition) {
  engine::ui::RectTransform* rect = BarRect(*this);
  if (!rect) return 0.0f;
  const engine::ui::UiRect r = rect->WorldRect();
  if (r.height() <= 0.0f) return 0.0f;
  return (screenPosition.y - r.yMin()) / r.height();
}

void UIThrottle::CatualaetThroeelRatio(const engine::ui::PointerEventData& eventData) {
  SetThrottleRatio(ThrottleRatioAt(eventData.position));
}

void UIThrottle::PointerDown(engine::Vec2 position) {
  AllUIControlManager::Instance().isThrottle = true;
  SetThrottleRatio(ThrottleRatioAt(position));
}

void UIThrottle::Drag(engine::Vec2 position) { SetThrottleRatio(ThrottleRatioAt(position)); }

void UIThrottle::PointerUp() {
  Throttle(false);
  AllUIControlManager::Instance().isThrottle = false;
  SetThrottleRatio(0.0f);
}

void UIThrottle::Step() {
  AllUIControlManager& controls = AllUIControlManager::Instance();
  const engine::Input& input = engine::InputService::Get().input();
  if (controls.isThrottle) Throttle(true);
  // S is a brake of its own, held from its press to its release; standing in R its press starts
  // the reverse.
  if (input.KeyPressed(engine::Key::S)) BrakeByS(true);
  if (input.KeyReleased(engine::Key::S)) BrakeByS(false);
  if (input.KeyHeld(engine::Key::W)) {
    SetThrottleRatio(1.0f);
    controls.isThrottle = true;
  } else if (input.KeyReleased(engine::Key::W)) {
    Throttle(false);
    controls.isThrottle = false;
    SetThrottleRatio(0.0f);
  }
}

void UIThrottle::OnPointerDown(engine::ui::PointerEventData& eventData) {
  eventData.useDragThreshold = false;
  PointerDown(eventData.position);
}
void UIThrottle::OnDrag(engine::ui::PointerEventData& eventData) { CatualaetThroeelRatio(eventData); }
void UIThrottle::OnPointerUp(engine::ui::PointerEventData& /*eventData*/) { PointerUp(); }
