/*
 * Ties the concrete camera types to the names they go by in the component registry; their shared
 * base is abstract and gets no entry here.
 */
#include "engine/camera/RegisterCameraComponents.h"

#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraCodecs.h"
#include "engine/camera/OrbitCamera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/serial/ComponentRegistry.h"

namespace engine {

void RegisterCameraComponents() {
  ComponentRegistry& registry = ComponentRegistry::Get();
  registry.Register<OrbitCamera>("OrbitCamera");
  registry.Register<VirtualCamera>("VirtualCamera");
  registry.Register<CameraBrain>("CameraBrain");
}

}  // namespace engine
