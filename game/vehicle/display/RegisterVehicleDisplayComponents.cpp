/*
 * Enters the display components in the engine's component registry, each under the same string
 * that its TypeName returns.
 */
#include "game/vehicle/display/RegisterVehicleDisplayComponents.h"

#include "engine/serial/ComponentRegistry.h"
#include "game/vehicle/display/AICar.h"
#include "game/vehicle/display/AnimationCarMove.h"
#include "game/vehicle/display/CarAudio.h"
#include "game/vehicle/display/LightSystem.h"

void RegisterVehicleDisplayComponents() {
  auto& r = engine::ComponentRegistry::Get();
  r.Register<AnimationCarMove>("AnimationCarMove");
  r.Register<AICar>("AICar");
  r.Register<CarAudio>("CarAudio");
  r.Register<LightSystem>("LightSystem");
}
