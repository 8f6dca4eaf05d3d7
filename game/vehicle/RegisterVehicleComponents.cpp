/*
 * Binds each component class to the type name that documents spell out, so these strings must keep
 * matching existing documents even when a class is renamed.
 */
#include "game/vehicle/RegisterVehicleComponents.h"

#include "engine/serial/ComponentRegistry.h"
#include "game/vehicle/CarControler.h"
#include "game/vehicle/CarGearManager.h"
#include "game/vehicle/CarLightManager.h"
#include "game/vehicle/CarManager.h"
#include "game/vehicle/CarModel.h"

void RegisterVehicleComponents() {
  auto& r = engine::ComponentRegistry::Get();
  r.Register<CarControler>("CarControler");
  r.Register<CarGearManager>("CarGearManager");
  r.Register<CarLightManager>("CarLightManager");
  r.Register<CarModel>("CarModel");
  r.Register<CarManager>("CarManager");
}
