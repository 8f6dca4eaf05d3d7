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

void UIBrake::Press() {
  if (CarControler* car = CarControler::InstanceNotAutoCreate()) car->SetBrake(true);
  BrakeLamp(true);
  AllUIControlManager::Instance().isBrake = true;
}

void UIBrake::Release() {
  if (CarControler* car = CarControler::InstanceNotAutoCreate()) car->SetBrake(false);
  BrakeLamp(false);
  AllUIControlManager::Instance().isBrake = false;
}

void UIBrake::Step() {
  const engine::Input& input = engine::InputService::Get().input();
  if (input.KeyPressed(engine::Key::Space)) Press();
  if (input.KeyReleased(engine::Key::Space)) Release();
}
