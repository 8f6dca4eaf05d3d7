/*
 * Builds the pose in steps: start from the object's own, replace the position by a damped ride on
 * the follow target, then aim from there. followPosition_ carries the damped position from one
 * update to the next.
 */
#include "engine/camera/VirtualCamera.h"

#include "engine/camera/CameraCodecs.h"
#include "engine/camera/RigMath.h"
#include "engine/serial/ComponentRegistry.h"

namespace engine {

void VirtualCamera::Reflect(TypeBuilder<VirtualCamera>& t) {
  ReflectVirtualCameraBase(t);
  t.Field("followOffset", &VirtualCamera::followOffset).Field("damping", &VirtualCamera::damping);
}

void VirtualCamera::ForceCameraPosition(const Vec3& position, const Quat& rotation) {
  VirtualCameraBase::ForceCameraPosition(position, rotation);
  // Without this the next damped update would start from the old followPosition_ and undo the
  // jump.
  followPosition_ = position;
}

CameraState VirtualCamera::ComputeState(const Vec3& worldUp, float deltaTime, bool previousValid) {
  CameraState s;
  s.position = transform().position();
  s.rotation = transform().rotation();
  s.lens = lens;
  Object* target = follow.Get();
  Object* aim = lookAt.Get();
  if (target) {
    const Transform& t = target->transform();
    const Vec3 wanted = t.position() + t.rotation() * followOffset;
    if (!previousValid) followPosition_ = wanted;
    else followPosition_ += (wanted - followPosition_) * DampingShare(damping, deltaTime);
    s.position = followPosition_;
  }
  // Aims from the damped position, not the wanted one, so lag in the ride does not turn the view
  // off the target.
  if (aim) s.rotation = LookRotation(aim->transform().position() - s.position, worldUp, s.rotation);
  // Without targets the object's own pose is the camera's: writing it back would only add drift.
  if (target || aim) transform().SetPositionAndRotation(s.position, s.rotation);
  return s;
}

}  // namespace engine
