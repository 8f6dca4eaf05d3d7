#include "engine/core/Math.h"

#include <cmath>

namespace engine {

Vec3 QuatToEuler(const Quat& qIn) {
  const Quat q = glm::normalize(qIn);
  // Rotation matrix of qy*qx*qz; read the angles off its entries.
  const glm::mat3 m = glm::mat3_cast(q);
  // m[col][row] in glm. Row 1, column 2 holds -sin(x).
  float sx = -m[2][1];
  sx = std::fmax(-1.0f, std::fmin(1.0f, sx));
  float x = std::asin(sx);
  float y, z;
  if (std::fabs(sx) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Gimbal lock: put all of the turn into y.
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.0f;
  }
  auto wrap360 = [](float deg) {
    float d = std::fmod(deg, 360.0f);
    if (d < 0.0f) d += 360.0f;
    if (d >= 360.0f) d -= 360.0f;
    return d;
  };
  return {wrap360(glm::degrees(x)), wrap360(glm::degrees(y)), wrap360(glm::degrees(z))};
}

float WrapAngle180(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  if (d <= -180.0f) d += 360.0f;
  if (d > 180.0f) d -= 360.0f;
  return d;
}

float MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}

}  // namespace engine
