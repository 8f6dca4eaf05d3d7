/*
 * Places a camera on a circle round its follow target and turns it towards the aim point.
 * ComputeState moves a damped follow point and heading towards the target, takes the world heading
 * from the X axis and the binding mode, and offsets by the current rig's height and radius.
 * followed_ tells whether the damped values have been set yet; ForceCameraPosition and the first
 * ComputeState with a target set them without damping.
 */
#include "engine/camera/OrbitCamera.h"

#include <cmath>

#include "engine/camera/CameraCodecs.h"
#include "engine/camera/RigMath.h"

namespace engine {

float OrbitCamera::ReferenceHeading() const {
  const Object* target = follow.Get();
  // While there is no valid damped heading the target's own is used, the same one the next
  // ComputeState will start from.
  if (target && (!followed_ || !previousStateIsValid())) return HeadingOf(target->transform().rotation(), followHeading_);
  return followHeading_;
}

float OrbitCamera::WorldHeading() const {
  const float h = bindingMode_ == BindingMode::WorldSpace ? m_XAxis.Value : ReferenceHeading() + m_XAxis.Value;
  return WrapAngle180(h);
}

void OrbitCamera::SetBindingMode(BindingMode mode) {
  if (mode == bindingMode_) return;
  const float reference = ReferenceHeading();
  // Shifts the axis so that the world heading stays the same: with a reference of 90, a world
  // heading of 120 becomes a relative 30.
  m_XAxis.Value += mode == BindingMode::WorldSpace ? reference : -reference;
  m_XAxis.Normalize();
  bindingMode_ = mode;
}

void OrbitCamera::ForceCameraPosition(const Vec3& position, const Quat& rotation) {
  VirtualCameraBase::ForceCameraPosition(position, rotation);
  Object* target = follow.Get();
  if (!target) return;
  const Vec3 targetPosition = target->transform().position();
  followPoint_ = targetPosition;
  followHeading_ = HeadingOf(target->transform().rotation(), followHeading_);
  followed_ = true;
  // A camera at heading h sits at -forward(h) from the target.
  const Vec3 away = position - targetPosition;
  // Straight above or below the target there is no heading to derive, so the axis keeps its value.
  if (away.x * away.x + away.z * away.z > 1e-8f) {
    // A position on the target's world +x side gives -90.
    const float world = glm::degrees(std::atan2(-away.x, -away.z));
    m_XAxis.Value = bindingMode_ == BindingMode::WorldSpace ? world : world - followHeading_;
    m_XAxis.Normalize();
  }
}

CameraState OrbitCamera::ComputeState(const Vec3& worldUp, float deltaTime, bool previousValid) {
  m_XAxis.Normalize();
  m_YAxis.Normalize();
  CameraState s;
  s.lens = lens;
  Object* target = follow.Get();
  if (!target) {
    // Nothing to circle (or the target is gone): hold the object's pose, the last one posed.
    s.position = transform().position();
    s.rotation = transform().rotation();
    return s;
  }
  const Vec3 targetPosition = target->transform().position();
  const float targetHeading = HeadingOf(target->transform().rotation(), followHeading_);
  if (!previousValid || !followed_) {
    followPoint_ = targetPosition;
    followHeading_ = targetHeading;
    followed_ = true;
  } else {
    followPoint_ += (targetPosition - followPoint_) * DampingShare(positionDamping, deltaTime);
    // Turns the short way round: from 170 to -170 the way is 20 degrees through 180, not 340 back.
    followHeading_ = WrapAngle180(followHeading_ + DeltaAngle(followHeading_, targetHeading) * DampingShare(headingDamping, deltaTime));
  }

  const float heading = WorldHeading();
  const OrbitRig rig = CurrentRig();
  const Quat turn = HeadingRotation(heading);
  s.position = followPoint_ + turn * Vec3(0.0f, rig.height, -rig.radius);
  const Object* aim = lookAt.Get();
  const Vec3 aimPoint = aim ? aim->transform().position() : targetPosition;
  s.rotation = LookRotation(aimPoint - s.position, worldUp, turn);
  // The branch without a target reads this pose back, which is how the camera holds still once its
  // target is gone.
  transform().SetPositionAndRotation(s.position, s.rotation);
  return s;
}

}  // namespace engine
