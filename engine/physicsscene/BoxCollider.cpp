/*
 * Turns the authored size and centre into one box shape with the object's scale baked in, or sets
 * an error and adds nothing.
 */
#include "engine/physicsscene/BoxCollider.h"
#include "engine/serial/ComponentRegistry.h"

#include <cmath>

namespace engine {

void BoxCollider::Reflect(TypeBuilder<BoxCollider>& t) {
  ReflectCommon(t);
  t.Field("size", &BoxCollider::size);
}

void BoxCollider::AppendShapes(const Vec3& scale, std::vector<physics::ColliderSettings>& out, std::string& error) const {
  const Vec3 extent = glm::abs(size * scale);
  // The negated test also refuses a NaN edge, which fails every comparison.
  if (!(extent.x > 0.0f && extent.y > 0.0f && extent.z > 0.0f) || !std::isfinite(extent.x + extent.y + extent.z)) {
    error = "box size must be positive";
    return;
  }
  out.push_back(physics::ColliderSettings::MakeBox(extent, center * scale));
}

}  // namespace engine
