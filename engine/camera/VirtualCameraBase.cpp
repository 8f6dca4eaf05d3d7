/*
 * Keeps the state that camera types share and leaves the per-frame work to their ComputeState.
 * Enabling joins the camera service and clears previousStateIsValid_, an update replaces state_
 * and sets the flag, and disabling leaves the service but keeps state_.
 */
#include "engine/camera/VirtualCameraBase.h"

#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraService.h"
#include "engine/core/App.h"

namespace engine {

void VirtualCameraBase::Prioritize() {
  if (CameraService* service = CameraService::Find()) activationSequence_ = service->NextActivationSequence();
}

bool VirtualCameraBase::IsLive() const {
  const CameraService* service = CameraService::Find();
  if (!service) return false;
  for (CameraBrain* brain : service->Brains())
    if (brain->IsLive(*this)) return true;
  return false;
}

void VirtualCameraBase::ForceCameraPosition(const Vec3& position, const Quat& rotation) {
  transform().SetPositionAndRotation(position, rotation);
  // Written here too, so State() returns the new pose before the next update; the lens stays as it
  // was.
  state_.position = position;
  state_.rotation = rotation;
}

void VirtualCameraBase::OnTransitionFromCamera(VirtualCameraBase* fromCamera, const Vec3& /*worldUp*/, float /*deltaTime*/) {
  if (inheritPosition && fromCamera) ForceCameraPosition(fromCamera->State().position, fromCamera->State().rotation);
}

void VirtualCameraBase::UpdateCameraState(const Vec3& worldUp, float deltaTime) {
  // ComputeState gets the flag before it is set, so the first update after enabling is told to
  // ignore old state.
  state_ = ComputeState(worldUp, deltaTime, previousStateIsValid_);
  previousStateIsValid_ = true;
}

void VirtualCameraBase::Awake() {
  // Until its first update the camera stands where its object stands.
  state_.position = transform().position();
  state_.rotation = transform().rotation();
  state_.lens = lens;
}

void VirtualCameraBase::OnEnable() {
  previousStateIsValid_ = false;
  CameraService::Get().AddCamera(*this);
}

void VirtualCameraBase::OnDisable() {
  if (CameraService* service = CameraService::Find()) service->RemoveCamera(*this);
}

}  // namespace engine
