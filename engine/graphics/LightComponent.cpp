/*
 * Binds a light's fields for serialisation and keeps the light on the render service's list
 * between enabling and disabling.
 */
#include "engine/graphics/LightComponent.h"

#include <algorithm>

#include "engine/core/App.h"
#include "engine/graphics/GraphicsCodecs.h"
#include "engine/graphics/RenderService.h"
#include "engine/serial/ComponentRegistry.h"

namespace engine {

void LightComponent::Reflect(TypeBuilder<LightComponent>& t) {
  t.Field("lightType", &LightComponent::lightType)
      .Field("color", &LightComponent::color)
      .Field("intensity", &LightComponent::intensity)
      .Field("range", &LightComponent::range)
      .Field("spotAngle", &LightComponent::spotAngle)
      .Field("on", &LightComponent::on);
}

void LightComponent::OnEnable() {
  RenderService::Get().lights_.push_back(this);
  registered_ = true;
}

void LightComponent::OnDisable() {
  // Stops the second call, which the destructor makes after an ordinary disable.
  if (!registered_) return;
  registered_ = false;
  if (RenderService* service = RenderService::Find()) std::erase(service->lights_, this);
}

// A light destroyed while enabled would otherwise leave a dangling pointer in the service's list.
LightComponent::~LightComponent() { OnDisable(); }

}  // namespace engine
