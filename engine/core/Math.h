#pragma once
// Vector and rotation helpers in the engine's frame: left-handed, y up, +z forward, +x right.
// Positive yaw turns right (clockwise seen from above). Euler angles are degrees, applied
// z first, then x, then y.
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kForward{0.0f, 0.0f, 1.0f};
inline constexpr Vec3 kUp{0.0f, 1.0f, 0.0f};
inline constexpr Vec3 kRight{1.0f, 0.0f, 0.0f};

inline Quat QuatIdentity() { return Quat(1.0f, 0.0f, 0.0f, 0.0f); }

// Rotation from Euler angles in degrees (z, then x, then y).
inline Quat EulerToQuat(const Vec3& degrees) {
  const Vec3 r = glm::radians(degrees);
  const Quat qx = glm::angleAxis(r.x, kRight);
  const Quat qy = glm::angleAxis(r.y, kUp);
  const Quat qz = glm::angleAxis(r.z, kForward);
  return qy * qx * qz;
}

// Euler angles in degrees, each in [0, 360), for a rotation built as EulerToQuat does.
Vec3 QuatToEuler(const Quat& q);

// Angle in degrees wrapped into (-180, 180].
float WrapAngle180(float degrees);

// Moves `current` towards `target` by at most `maxDelta`.
float MoveTowards(float current, float target, float maxDelta);

}  // namespace engine
