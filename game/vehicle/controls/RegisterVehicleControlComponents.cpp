/*
 * Registers six driving controls in the shared registry and then calls the camera and display
 * registrations, so one call covers all three groups. A type added to either of those functions is
 * picked up here without a change.
 */
#include "game/vehicle/controls/RegisterVehicleControlComponents.h"

#include "engine/serial/ComponentRegistry.h"
#include "game/vehicle/cameras/RegisterVehicleCameraComponents.h"
#include "game/vehicle/controls/Rocker.h"
#include "game/vehicle/controls/UIBrake.h"
#include "game/vehicle/controls/UIGear.h"
#include "game/vehicle/controls/UIHandBrake.h"
#include "game/vehicle/controls/UISteeringWheel.h"
#include "game/vehicle/controls/UIThrottle.h"
#include "game/vehicle/display/RegisterVehicleDisplayComponents.h"

void RegisterVehicleControlComponents() {
  auto& r = engine::ComponentRegistry::Get();
  r.Register<UISteeringWheel>("UISteeringWheel");
  r.Register<UIThrottle>("UIThrottle");
  r.Register<UIBrake>("UIBrake");
  r.Register<UIHandBrake>("UIHandBrake");
  r.Register<UIGear>("UIGear");
  r.Register<Rocker>("Rocker");
  RegisterVehicleCameraComponents();
  RegisterVehicleDisplayComponents();
}
