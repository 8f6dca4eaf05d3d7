#pragma once
// A plain virtual camera: it stands at its object's pose, or rides a follow target at an
// offset, and aims at a look-at target when it has one (otherwise it keeps its own rotation,
// so game code can turn it, as the first-person view does on its mount).
#include "engine/camera/VirtualCameraBase.h"
#include "engine/serial/ReflectFwd.h"

namespace engine {

class VirtualCamera : public VirtualCameraBase {
 public:
  // Authored settings.
  Vec3 followOffset{0.0f};  // m, in the follow target's frame
  float damping = 0.0f;     // s for the position to close 99 % of a gap to where the target wants it

  const char* TypeName() const override { return "VirtualCamera"; }
  static void Reflect(TypeBuilder<VirtualCamera>& t);

  void ForceCameraPosition(const Vec3& position, const Quat& rotation) override;

 protected:
  CameraState ComputeState(const Vec3& worldUp, float deltaTime, bool previousValid) override;

 private:
  Vec3 followPosition_{0.0f};  // m, world: the damped position behind the follow target
};

}  // namespace engine
