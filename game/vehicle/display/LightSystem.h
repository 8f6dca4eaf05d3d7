#pragma once
// The sun: dark while no mode is chosen, otherwise lit and pitching about its own horizontal
// axis by dt x 10 degrees on every tenth frame (about a degree per second of game time at any
// frame rate).
#include "engine/core/Component.h"
#include "engine/graphics/LightComponent.h"
#include "engine/serial/ComponentRegistry.h"

class LightSystem : public engine::Component {
 public:
  engine::Handle<engine::LightComponent> light;  // the sun
  int indexFrame = 10;                           // frames left until the next turn

  const char* TypeName() const override { return "LightSystem"; }
  static void Reflect(engine::TypeBuilder<LightSystem>& t) {
    t.Field("light", &LightSystem::light).Field("indexFrame", &LightSystem::indexFrame);
  }

  // One turn of the sun: dt x 10 degrees about its own x axis.
  void RotateDay();

 protected:
  void Update() override;
};
