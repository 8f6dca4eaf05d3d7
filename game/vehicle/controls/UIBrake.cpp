/*
 * Forwards each press and release to the car with its source, and keeps the sources as bits in
 * held_ to decide when the lamp and shared flag go off. Pointer events and the per-frame Step both
 * go through Press and Release.
 */
#include "game/vehicle/controls/UIBrake.h"

#include "engine/platform/InputService.h"
#include "game/vehicle/AllUIControlManager.h"
#include "game/vehicle/CarControler.h"
#include "game/vehicle/CarLightManager.h"

namespace {
void BrakeLamp(bool on) {
  if (CarLightManager* lights = CarLightManager::InstanceNotAutoCreate()) lights->setBrakeLight(on);
}
}  // namespace

void UIBrake::Press(BrakeSource source) {
  if (CarControler* car = CarControler::InstanceNotAutoCreate()) car->SetBrake(source, true);
  // A repeated press of one source sets the same bit again, so a single Release still clears it.
  held_ |= static_cast<unsigned>(source);
  BrakeLamp(true);
  AllUIControlManager::Instance().isBrake = true;
}

void UIBrake::Release(BrakeSource source) {
  if (CarControler* car = CarControler::InstanceNotAutoCreate()) car->SetBrake(source, false);
  held_ &= ~static_cast<unsigned>(source);
  // The lamp and the flag stay while the pedal's other control still holds it.
  if (held_ != 0) return;
  BrakeLamp(false);
  AllUIControlManager::Instance().isBrake = false;
}

void UIBrake::Step() {
  const engine::Input& input = engine::InputService::Get().input();
  if (input.KeyPressed(engine::Key::Space)) Press(BrakeSource::SpaceKey);
  if (input.KeyReleased(engine::Key::Space)) Release(BrakeSource::SpaceKey);
}
