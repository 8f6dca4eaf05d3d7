#pragma once
// A free-look camera of the virtual-camera rig that ignores being placed from outside and
// takes nothing over from the camera it replaces: its two hooks do nothing, so it always
// starts from its own axes round its target.
#include "engine/camera/OrbitCamera.h"

class TestCamera : public engine::OrbitCamera {
 public:
  const char* TypeName() const override { return "TestCamera"; }
  static void Reflect(engine::TypeBuilder<TestCamera>& t) { ReflectOrbitCamera(t); }

  void ForceCameraPosition(const engine::Vec3& /*position*/, const engine::Quat& /*rotation*/) override {}
  void OnTransitionFromCamera(engine::VirtualCameraBase* /*fromCamera*/, const engine::Vec3& /*worldUp*/,
                              float /*deltaTime*/) override {}
};
