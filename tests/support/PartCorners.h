#pragma once
// The eight world corners of the box around a drawn primitive part (a box, a sphere or a
// cylinder), for tests that work out where a body stands on the screen.
#include <array>

#include "engine/graphics/MeshRenderer.h"

namespace testsupport {

inline std::array<engine::Vec3, 8> PartCorners(const engine::MeshRenderer& part) {
  const engine::Vec3 h = part.mesh == engine::PrimitiveType::Box      ? part.size * 0.5f
                         : part.mesh == engine::PrimitiveType::Sphere ? engine::Vec3(part.radius)
                                                                      : engine::Vec3(part.radius, part.height * 0.5f, part.radius);
  std::array<engine::Vec3, 8> corners;
  int i = 0;
  for (float sx : {-1.0f, 1.0f})
    for (float sy : {-1.0f, 1.0f})
      for (float sz : {-1.0f, 1.0f}) corners[i++] = part.transform().TransformPoint(h * engine::Vec3(sx, sy, sz));
  return corners;
}

}  // namespace testsupport
