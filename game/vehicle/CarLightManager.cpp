/*
 * Runs the indicators, the hazard lights and the rear lamp of the current car model. A button
 * press flips a flag, copies it to the shared control record and starts a routine that toggles
 * lamp and button image whenever the countdown runs out; the routine ends by itself once it finds
 * its flag false. The button handlers leave at most one of the three flags set, because a press
 * clears the others first, and the shared countdown relies on that. InitSelf has to run again
 * after another model becomes current, since the lamp handles belong to one model.
 */
#include "game/vehicle/CarLightManager.h"

#include "engine/core/App.h"
#include "engine/graphics/LightComponent.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/tasks/Awaiters.h"
#include "game/vehicle/AllUIControlManager.h"
#include "game/vehicle/CarManager.h"
#include "engine/ui/Image.h"
#include "game/vehicle/GameScreen.h"
#include "engine/serial/ComponentRegistry.h"

using engine::Handle;
using engine::Object;
using engine::tasks::Task;

namespace {
const engine::Vec4 kRed{1.0f, 0.0f, 0.0f, 1.0f};
const engine::Vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// A rear light shows its colour through its light and the glowing glass on its object.
void Paint(engine::LightComponent* light, const engine::Vec4& color) {
  if (!light) return;
  light->color = color;
  // The renderer is optional: an object without one changes only its light.
  if (auto* glass = light->object().GetComponent<engine::MeshRenderer>()) glass->color = color;
}
}  // namespace

void CarLightManager::Reflect(engine::TypeBuilder<CarLightManager>& t) {
  t.Field("lightAudioSource", &CarLightManager::lightAudioSource).Field("lightClip", &CarLightManager::lightClip);
}

void CarLightManager::InitSelf() {
  CarManager* cars = CarManager::InstanceNotAutoCreate();
  CarModel* model = cars ? cars->currentAppearanceCarModel.Get() : nullptr;
  // Without a current model the handles keep what they held before.
  if (!model) return;
  turnLeftLight = model->turnLeftLight;
  turnRightLight = model->turnRightLight;
  revresLight = model->revresLight;
}

// ---- buttons ----

void CarLightManager::setTurnLeftLight() { ToggleTurnSignal(LightButton::Left); }
void CarLightManager::setTurnRifgtLight() { ToggleTurnSignal(LightButton::Right); }

// The two indicators are one rule told from either side: the other indicator and the hazard
// lights go off, then this side's signal flips.
void CarLightManager::ToggleTurnSignal(LightButton side) {
  const LightButton other = side == LightButton::Left ? LightButton::Right : LightButton::Left;
  AllUIControlManager& record = AllUIControlManager::Instance();
  // Lamp and button of the cancelled signal are put right here at once, because its routine may
  // have stopped at any point of the blink and will not touch them again after seeing its flag
  // false.
  if (SignalOn(other) || isOnWarn) {
    SignalOn(other) = false;
    isOnWarn = false;
    RecordFlag(record, other) = false;
    record.isWarnLight = false;
    SetLamp(Lamp(other), false);
    ShowButton(other, true);
    ShowButton(LightButton::Warn, true);
  }
  // A reference, so the flip writes isOnLeft or isOnRight itself. Left pressed twice gives on,
  // then off; left followed by right clears left above and then turns right on.
  bool& on = SignalOn(side);
  on = !on;
  RecordFlag(record, side) = on;
  if (on) {
    // The press does not reset `time`, so the first toggle comes after whatever is left of the
    // last countdown, not after a full interval.
    StartBlink(Routine(side), side == LightButton::Left ? &CarLightManager::leftLight : &CarLightManager::rifgtLight);
    playAudio();
  } else {
    SetLamp(Lamp(side), false);
    ShowButton(side, true);
    stopAudio();
  }
}

bool& CarLightManager::SignalOn(LightButton side) { return side == LightButton::Left ? isOnLeft : isOnRight; }

bool& CarLightManager::RecordFlag(AllUIControlManager& record, LightButton side) {
  return side == LightButton::Left ? record.isTurnLeft : record.isTurnRight;
}

Handle<Object>& CarLightManager::Lamp(LightButton side) { return side == LightButton::Left ? turnLeftLight : turnRightLight; }

engine::tasks::RoutineHandle& CarLightManager::Routine(LightButton side) {
  return side == LightButton::Left ? leftRoutine_ : rightRoutine_;
}

void CarLightManager::setWarnLight() {
  AllUIControlManager& record = AllUIControlManager::Instance();
  if (isOnLeft || isOnRight) {
    // The lamps keep their state: the hazard lights blink on from there.
    isOnLeft = false;
    isOnRight = false;
    record.isTurnLeft = false;
    record.isTurnRight = false;
    ShowButton(LightButton::Right, true);
    ShowButton(LightButton::Left, true);
  }
  isOnWarn = !isOnWarn;
  record.isWarnLight = isOnWarn;
  if (isOnWarn) {
    // The routine flips each lamp from its own state, so both must start equal. With the left lamp
    // lit and the right one dark they would blink alternately instead of together.
    SetLamp(turnRightLight, turnLeftLight && turnLeftLight->activeSelf());
    StartBlink(warnRoutine_, &CarLightManager::warnLight);
    playAudio();
  } else {
    stopAudio();
    SetLamp(turnRightLight, false);
    SetLamp(turnLeftLight, false);
    ShowButton(LightButton::Warn, true);
  }
}

// Writes the off state without looking at the present one, so it may be called twice or with
// nothing on. The rear lamp and the blink countdown are left as they are.
void CarLightManager::SwitchOffAllSignals() {
  isOnLeft = false;
  isOnRight = false;
  isOnWarn = false;
  AllUIControlManager& record = AllUIControlManager::Instance();
  record.isTurnLeft = false;
  record.isTurnRight = false;
  record.isWarnLight = false;
  leftRoutine_.Stop();
  rightRoutine_.Stop();
  warnRoutine_.Stop();
  SetLamp(turnLeftLight, false);
  SetLamp(turnRightLight, false);
  stopAudio();
  ShowButton(LightButton::Left, true);
  ShowButton(LightButton::Right, true);
  ShowButton(LightButton::Warn, true);
}

void CarLightManager::OnDisable() { SwitchOffAllSignals(); }

// Answers from the routine and not from the flag: just after a button cancels a signal this can
// still be true, until the routine resumes and ends.
bool CarLightManager::IsBlinking(LightButton signal) const {
  switch (signal) {
    case LightButton::Left: return leftRoutine_.Running();
    case LightButton::Right: return rightRoutine_.Running();
    case LightButton::Warn: return warnRoutine_.Running();
  }
  return false;
}

// ---- rear lamp ----

void CarLightManager::setBrakeLight(bool isOn) { SetReversLightActive(isOn, kRed); }
void CarLightManager::setReversLight(bool isOn) { SetReversLightActive(isOn, kWhite); }

void CarLightManager::SetReversLightActive(bool isOn, const engine::Vec4& color) {
  // The state is compared first, so repeating the same request does not call SetActive again. The
  // lamp is the handle taken by InitSelf, while the colour below goes to the lights of whichever
  // model is current, even when the lamp goes dark.
  if (Object* lamp = revresLight.Get(); lamp && lamp->activeInHierarchy() != isOn) lamp->SetActive(isOn);
  CarManager* cars = CarManager::InstanceNotAutoCreate();
  CarModel* model = cars ? cars->currentAppearanceCarModel.Get() : nullptr;
  if (!model) return;
  Paint(model->revresLight_Left.Get(), color);
  Paint(model->revresLight_Right.Get(), color);
}

// ---- tick ----

void CarLightManager::playAudio() {
  engine::AudioSourceComponent* source = lightAudioSource.Get();
  if (!source) return;
  // Resolved at the first tick and then kept, so changing lightClip later has no effect. A clip
  // that did not resolve is tried again at the next call.
  if (!tickClip_) tickClip_ = engine::AudioService::ResolveClip(lightClip);
  source->SetClip(tickClip_);
  // Stopping before playing makes a tick that is already sounding start again from its beginning.
  source->Stop();
  source->Play();
}

void CarLightManager::stopAudio() {
  if (engine::AudioSourceComponent* source = lightAudioSource.Get()) source->Stop();
}

// ---- blinking ----

void CarLightManager::StartBlink(engine::tasks::RoutineHandle& routine, Task<void> (CarLightManager::*body)()) {
  // A signal switched off and on again before its routine noticed keeps that routine.
  if (routine.Running()) return;
  // The coroutine is created only past the check above. Two routines on one flag would take the
  // frame time off the countdown twice and flip the same lamp independently.
  routine = engine::tasks::StartRoutine(*this, (this->*body)());
}

bool CarLightManager::BlinkDue() {
  // With 0.2 s frames the countdown goes 0.5, 0.3, 0.1, -0.1: the third call reports true and sets
  // it back to 0.5. The 0.1 s overshoot is dropped, so a blink phase lasts at least the interval
  // and ends on a frame boundary.
  time -= engine::App::Current().time().deltaTime;
  if (time > 0.0f) return false;
  time = kBlinkInterval;
  return true;
}

Task<void> CarLightManager::leftLight() { return TurnBlink(LightButton::Left); }
Task<void> CarLightManager::rifgtLight() { return TurnBlink(LightButton::Right); }

Task<void> CarLightManager::TurnBlink(LightButton side) {
  // The flag is tested before BlinkDue, so a routine whose signal was cancelled leaves without
  // using up the shared countdown or flipping the lamp once more.
  while (SignalOn(side)) {
    if (BlinkDue()) {
      ToggleButton(side);
      ToggleLamp(Lamp(side));
    }
    // The flag is cleared by other code, so without giving up the frame here the loop would never
    // end.
    co_await engine::tasks::NextFrame();
  }
}

Task<void> CarLightManager::warnLight() {
  while (isOnWarn) {
    if (BlinkDue()) {
      ToggleButton(LightButton::Warn);
      ToggleLamp(turnLeftLight);
      ToggleLamp(turnRightLight);
    }
    co_await engine::tasks::NextFrame();
  }
}

void CarLightManager::SetLamp(const Handle<Object>& lamp, bool on) {
  if (Object* o = lamp.Get()) o->SetActive(on);
}

void CarLightManager::ToggleLamp(const Handle<Object>& lamp) {
  if (Object* o = lamp.Get()) o->SetActive(!o->activeSelf());
}

GameScreen* CarLightManager::UIGamePanel() {
  if (!_UIGamePanel) _UIGamePanel.Reset(GameScreen::Current());
  return _UIGamePanel.Get();
}

engine::ui::Image* CarLightManager::ButtonImage(LightButton button) {
  GameScreen* game = UIGamePanel();
  // With no game screen open the buttons are skipped, while the lamps go on blinking.
  if (!game) return nullptr;
  engine::ui::Button* b = button == LightButton::Left    ? game->LeftTurnButton()
                          : button == LightButton::Right ? game->RightTurnButton()
                                                         : game->HazardButton();
  return b ? b->object().GetComponent<engine::ui::Image>() : nullptr;
}

engine::ui::Image* CarLightManager::leftBtn() { return ButtonImage(LightButton::Left); }
engine::ui::Image* CarLightManager::RightBtn() { return ButtonImage(LightButton::Right); }
engine::ui::Image* CarLightManager::WarnBtn() { return ButtonImage(LightButton::Warn); }

void CarLightManager::ShowButton(LightButton button, bool shown) {
  if (engine::ui::Image* image = ButtonImage(button)) image->SetEnabled(shown);
}

void CarLightManager::ToggleButton(LightButton button) {
  if (engine::ui::Image* image = ButtonImage(button)) image->SetEnabled(!image->enabled());
}
