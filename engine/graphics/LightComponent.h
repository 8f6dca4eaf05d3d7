#pragma once
// A light on an object: the sun (directional, shining along the object's forward), a point
// lamp at the object, or a spot lamp at the object pointing along its forward.
//
//   { "type": "Light", "lightType": "Spot", "color": [1, 0.9, 0.7, 1], "intensity": 2,
//     "range": 12, "spotAngle": 40 }
//
// A light shines while `on` is true, the component is enabled and its object is active; turning
// any of them off darkens it. The frame takes one sun: the first shining directional light.
#include "engine/core/Component.h"
#include "engine/render/RenderTypes.h"
#include "engine/serial/ReflectFwd.h"

namespace engine {

enum class LightType { Directional, Point, Spot };

class LightComponent : public Component {
 public:
  // Authored settings.
  LightType lightType = LightType::Directional;  // "Directional", "Point" or "Spot"
  render::Color color{1.0f};  // linear RGB; alpha is not used
  float intensity = 1.0f;     // multiplies the colour
  float range = 10.0f;        // m; point and spot light fade to nothing there
  float spotAngle = 30.0f;    // degrees, the spot cone's full opening
  bool on = true;

  LightComponent() = default;
  ~LightComponent() override;
  const char* TypeName() const override { return "Light"; }
  static void Reflect(TypeBuilder<LightComponent>& t);

  bool Shining() const { return on && isActiveAndEnabled() && IsUsable(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class RenderService;
  bool registered_ = false;
};

}  // namespace engine
