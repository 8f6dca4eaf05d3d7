#include "game/app/PlayerControls.h"

#include <algorithm>
#include <string>

#include "engine/core/App.h"
#include "engine/ui/PointerEventData.h"
#include "game/app/StepFailed.h"
#include "game/vehicle/controls/UIBrake.h"
#include "game/vehicle/controls/UIHandBrake.h"
#include "game/vehicle/controls/UISteeringWheel.h"
#include "game/vehicle/controls/UIThrottle.h"

namespace {

// The control of that kind on screen: the one the hand is on while it stays on screen (a
// hand stays on what it pressed), else the first one found.
template <class T>
T& OnScreen(const engine::Handle<T>& held, const char* what) {
  if (T* control = held.Get(); control && control->isActiveAndEnabled()) return *control;
  T* control = engine::App::Current().FindActiveComponent<T>();
  if (!control || !control->isActiveAndEnabled()) throw StepFailed(std::string("no ") + what + " on screen");
  return *control;
}

// The screen point on the throttle bar whose height gives that ratio (the bar measures the
// pointer's height linearly).
engine::Vec2 ThrottlePoint(UIThrottle& bar, float ratio) {
  const float at0 = bar.ThrottleRatioAt({0.0f, 0.0f});
  const float at1 = bar.ThrottleRatioAt({0.0f, 1.0f});
  if (at1 == at0) throw StepFailed("the throttle bar has no height");
  return {0.0f, (ratio - at0) / (at1 - at0)};
}

}  // namespace

void PlayerControls::Steer(std::optional<float> degrees) {
  if (!degrees) {
    if (UISteeringWheel* held = wheel_.Get()) held->PointerUp();
    wheel_.Reset();
    return;
  }
  UISteeringWheel& wheel = OnScreen(wheel_, "steering wheel");
  if (wheel_.Get() != &wheel) {
    if (UISteeringWheel* old = wheel_.Get()) old->PointerUp();
    wheel_.Reset(&wheel);
  }
  // A hand on the wheel: held (so it does not return to the centre) at that rotation.
  wheel.isStartPointDown = true;
  wheel.totalAngle = std::clamp(*degrees, -wheel.MaxorMinAngle, wheel.MaxorMinAngle);
}

void PlayerControls::Throttle(float ratio) {
  ratio = std::clamp(ratio, 0.0f, 1.0f);
  if (ratio <= 0.0f) {
    if (UIThrottle* held = throttle_.Get()) held->PointerUp();
    throttle_.Reset();
    throttleRatio_ = 0.0f;
    return;
  }
  UIThrottle& bar = OnScreen(throttle_, "throttle bar");
  if (throttle_.Get() != &bar) {
    if (UIThrottle* old = throttle_.Get()) old->PointerUp();
    throttle_.Reset(&bar);
    bar.PointerDown(ThrottlePoint(bar, ratio));
  } else if (ratio != throttleRatio_) {
    bar.Drag(ThrottlePoint(bar, ratio));
  }
  throttleRatio_ = ratio;
}

void PlayerControls::Brake(bool held) {
  if (!held) {
    if (UIBrake* pedal = brake_.Get()) pedal->Release();
    brake_.Reset();
    return;
  }
  UIBrake& pedal = OnScreen(brake_, "brake pedal");
  if (brake_.Get() == &pedal) return;  // already pressed: a pedal is pressed once
  pedal.Press();
  brake_.Reset(&pedal);
}

void PlayerControls::HandBrake(bool held) {
  engine::ui::PointerEventData event;
  if (!held) {
    if (UIHandBrake* lever = handBrake_.Get()) lever->OnPointerUp(event);
    handBrake_.Reset();
    return;
  }
  UIHandBrake& lever = OnScreen(handBrake_, "hand brake");
  if (handBrake_.Get() == &lever) return;
  lever.OnPointerDown(event);
  handBrake_.Reset(&lever);
}

float PlayerControls::SteeringLock() const {
  const UISteeringWheel* wheel = wheel_.Get();
  if (!wheel || !wheel->isActiveAndEnabled()) wheel = engine::App::Current().FindActiveComponent<UISteeringWheel>();
  return wheel ? wheel->MaxorMinAngle : kDefaultSteeringLock;
}

void PlayerControls::LetGo() {
  Steer(std::nullopt);
  Throttle(0.0f);
  Brake(false);
  HandBrake(false);
}
