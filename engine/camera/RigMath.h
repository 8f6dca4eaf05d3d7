#pragma once
// Small helpers the camera rig shares: headings about the world's up, aiming and damping.
#include "engine/core/Math.h"

namespace engine {

// Rotation of `degrees` about the world's up (positive turns right).
Quat HeadingRotation(float degrees);

// Heading in degrees, (-180, 180], of a rotation's forward projected on the ground plane;
// `fallback` when the forward points straight up or down.
float HeadingOf(const Quat& rotation, float fallback = 0.0f);

// The shortest signed turn from `from` to `to`, in degrees within (-180, 180].
float DeltaAngle(float from, float to);

// A rotation whose forward is `direction` and whose up leans towards `worldUp`;
// `fallback` when the direction is too short to aim with.
Quat LookRotation(const Vec3& direction, const Vec3& worldUp, const Quat& fallback);

// Share of the remaining gap a damped value closes in `deltaTime` seconds. A damping time
// is the time the value takes to close 99 % of a gap; it decays exponentially, so the
// result does not depend on how the time is cut into frames. Zero damping closes it all.
float DampingShare(float dampingTime, float deltaTime);

}  // namespace engine
