/*
 * Ties the type names used in documents to component classes, so "Light" stands for LightComponent
 * and "Camera" for CameraComponent, while the other two use their class's own name.
 */
#include "engine/graphics/RegisterGraphicsComponents.h"

#include "engine/graphics/CameraComponent.h"
#include "engine/graphics/GraphicsCodecs.h"
#include "engine/graphics/LightComponent.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/YawSway.h"

namespace engine {

void RegisterGraphicsComponents() {
  ComponentRegistry& r = ComponentRegistry::Get();
  r.Register<MeshRenderer>("MeshRenderer");
  r.Register<LightComponent>("Light");
  r.Register<CameraComponent>("Camera");
  r.Register<YawSway>("YawSway");
}

}  // namespace engine
