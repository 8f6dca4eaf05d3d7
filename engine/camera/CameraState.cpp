/*
 * Mixes two camera states field by field for the brain's blends.
 */
#include "engine/camera/CameraState.h"

namespace engine {

CameraState BlendStates(const CameraState& a, const CameraState& b, float weight) {
  CameraState out;
  out.position = glm::mix(a.position, b.position, weight);
  // glm's slerp already takes the shorter way round.
  out.rotation = glm::normalize(glm::slerp(a.rotation, b.rotation, weight));
  // Mixed linearly: going from 60 to 40 degrees, a weight of 0.25 gives 55.
  out.lens.fieldOfView = glm::mix(a.lens.fieldOfView, b.lens.fieldOfView, weight);
  out.lens.nearPlane = glm::mix(a.lens.nearPlane, b.lens.nearPlane, weight);
  out.lens.farPlane = glm::mix(a.lens.farPlane, b.lens.farPlane, weight);
  return out;
}

}  // namespace engine
