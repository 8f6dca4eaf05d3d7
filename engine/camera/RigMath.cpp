/*
 * Angle, aiming and damping helpers that keep no state; a heading of 0 faces +z and 90 faces +x.
 */
#include "engine/camera/RigMath.h"

#include <cmath>

namespace engine {

Quat HeadingRotation(float degrees) { return glm::angleAxis(glm::radians(degrees), kUp); }

float HeadingOf(const Quat& rotation, float fallback) {
  const Vec3 f = rotation * kForward;
  if (f.x * f.x + f.z * f.z < 1e-8f) return fallback;
  return WrapAngle180(glm::degrees(std::atan2(f.x, f.z)));
}

float DeltaAngle(float from, float to) { return WrapAngle180(to - from); }

Quat LookRotation(const Vec3& direction, const Vec3& worldUp, const Quat& fallback) {
  const float length = glm::length(direction);
  if (length < 1e-5f) return fallback;
  const Vec3 f = direction / length;
  Vec3 r = glm::cross(worldUp, f);
  if (glm::length(r) < 1e-5f) r = fallback * kRight;  // looking straight up or down: keep the old right
  // Removes the part along f, since the fallback's right need not be perpendicular to it.
  r = glm::normalize(r - f * glm::dot(r, f));
  const Vec3 u = glm::cross(f, r);
  return glm::normalize(glm::quat_cast(glm::mat3(r, u, f)));  // columns: right, up, forward
}

float DampingShare(float dampingTime, float deltaTime) {
  if (dampingTime <= 0.0f) return 1.0f;
  if (deltaTime <= 0.0f) return 0.0f;
  static const float kLn100 = std::log(100.0f);
  // With a damping time of 1 s, a 0.5 s step leaves 100^-0.5 = 0.1 of the gap and returns 0.9; two
  // such steps leave 0.01.
  return 1.0f - std::exp(-kLn100 * deltaTime / dampingTime);
}

}  // namespace engine
