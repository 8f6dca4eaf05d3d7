/*
 * Adds a press animation to the ordinary button by hooking pointer down and up on its own object.
 */
#include "game/screens/Button_Scale.h"

#include "engine/tween/Ease.h"
#include "game/core/EventTriggerListener.h"
#include "game/core/UIAnimationHelper.h"

void Button_Scale::Start() {
  Button::Start();
  EventTriggerListener& listener = EventTriggerListener::Get(object());
  listener.onDown = [this](engine::ui::PointerEventData& e) { OnDown(e); };
  listener.onUp = [this](engine::ui::PointerEventData& e) { OnUp(e); };
}

void Button_Scale::OnDown(engine::ui::PointerEventData&) {
  // Both tweens are given fixed end points, 1.0 and 0.9, not the current scale, so repeated
  // presses cannot add up.
  UIAnimationHelper::RestartScaleTween(transform(), 1.0f, smallScale, kSeconds, engine::Ease::OutQuad, {});
}

void Button_Scale::OnUp(engine::ui::PointerEventData&) {
  UIAnimationHelper::RestartScaleTween(transform(), smallScale, 1.0f, kSeconds, engine::Ease::OutQuad, {});
}
