/*
 * Enters the rig's component types in the shared registry, each under its class name;
 * RegisterVehicleControlComponents calls this, so its callers get these types as well.
 */
#include "game/vehicle/cameras/RegisterVehicleCameraComponents.h"

#include "engine/serial/ComponentRegistry.h"
#include "game/vehicle/cameras/CameraStackLayer.h"
#include "game/vehicle/cameras/DragRotateCamera.h"
#include "game/vehicle/cameras/GameCamera.h"
#include "game/vehicle/cameras/UICameraPos.h"

void RegisterVehicleCameraComponents() {
  auto& r = engine::ComponentRegistry::Get();
  r.Register<GameCamera>("GameCamera");
  r.Register<CameraStackLayer>("CameraStackLayer");
  r.Register<DragRotateCamera>("DragRotateCamera");
  r.Register<UICameraPos>("UICameraPos");
}
