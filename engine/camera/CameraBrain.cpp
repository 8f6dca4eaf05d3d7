/*
 * Turns the service's choice of camera into the pose of the brain's own object, in two halves that
 * CameraService::Tick calls each frame. ChooseLiveCamera advances the running blend and switches
 * the live camera; the cameras then update, and ApplyPose mixes their fresh states into state_ and
 * writes the transform. state_ carries over between frames, so a new blend can start from the pose
 * last given.
 */
#include "engine/camera/CameraBrain.h"

#include <algorithm>

#include "engine/camera/CameraCodecs.h"
#include "engine/camera/CameraService.h"
#include "engine/camera/VirtualCameraBase.h"
#include "engine/serial/ComponentRegistry.h"

namespace engine {

float CameraBlend::Weight() const {
  // A blend without length counts as finished, which also avoids dividing by zero. With a linear
  // ease, 0.125 s of 0.5 s gives 0.25.
  if (duration <= 0.0f) return 1.0f;
  return Evaluate(ease, std::clamp(elapsed / duration, 0.0f, 1.0f));
}

void CameraBrain::Reflect(TypeBuilder<CameraBrain>& t) {
  t.Field("defaultBlend", &CameraBrain::defaultBlend).Field("ignoreTimeScale", &CameraBrain::ignoreTimeScale);
}

bool CameraBrain::IsLive(const VirtualCameraBase& camera) const {
  if (live_.Get() == &camera) return true;
  return blending_ && blend_.from.Get() == &camera;
}

void CameraBrain::Cut() {
  blending_ = false;
  blend_ = {};
  if (VirtualCameraBase* live = live_.Get()) live->InvalidateState();
}

void CameraBrain::Awake() {
  state_.position = transform().position();
  state_.rotation = transform().rotation();
}

void CameraBrain::OnEnable() {
  live_.Reset();
  // With hadLive_ false, the first camera chosen cuts in instead of blending from an old pose.
  hadLive_ = false;
  blending_ = false;
  blend_ = {};
  CameraService::Get().AddBrain(*this);
}

void CameraBrain::OnDisable() {
  live_.Reset();
  hadLive_ = false;
  blending_ = false;
  blend_ = {};
  if (CameraService* service = CameraService::Find()) service->RemoveBrain(*this);
}

void CameraBrain::ChooseLiveCamera(const Vec3& worldUp, const Time& time) {
  const float dt = ignoreTimeScale ? time.unscaledDeltaTime : time.deltaTime;
  if (blending_) {
    // Time is added before a new blend is made below, so a new blend is first shown at elapsed 0.
    blend_.elapsed += dt;
    if (blend_.IsComplete()) {
      blending_ = false;
      blend_ = {};
    }
  }

  // A live camera destroyed since the last frame still counts: its last pose is in state_.
  const bool hadLive = hadLive_;
  VirtualCameraBase* current = live_.Get();
  VirtualCameraBase* best = CameraService::Get().HighestPriorityCamera();
  if (best == current && best) return;
  if (!best) {
    // Nothing was live before either, so the callback is not repeated every frame.
    if (!hadLive) return;
    live_.Reset();
    hadLive_ = false;
    blending_ = false;
    blend_ = {};
    if (onCameraActivated) onCameraActivated(nullptr, current);
    return;
  }

  VirtualCameraBase* outgoing = current && current->isActiveAndEnabled() ? current : nullptr;
  if (hadLive && defaultBlend.time > 0.0f) {
    CameraBlend next;
    // Blending out of a running blend starts from the pose it had reached, frozen there.
    if (!blending_) next.from.Reset(outgoing);
    next.to.Reset(best);
    // The last pose given is the start; ApplyPose replaces it each frame while `from` is set and
    // enabled.
    next.fromState = state_;
    next.duration = defaultBlend.time;
    next.ease = defaultBlend.ease;
    blend_ = next;
    blending_ = true;
  } else {
    blending_ = false;
    blend_ = {};
  }
  live_.Reset(best);
  hadLive_ = true;
  // The old camera is handed over even when switched off: its last state is where it stood.
  best->OnTransitionFromCamera(current, worldUp, dt);
  if (onCameraActivated) onCameraActivated(best, current);
}

void CameraBrain::ApplyPose(const Time& /*time*/) {
  VirtualCameraBase* live = live_.Get();
  if (!live) {
    // Nothing is live: the object stays where the game puts it.
    state_.position = transform().position();
    state_.rotation = transform().rotation();
    return;
  }
  if (blending_) {
    // A source camera switched off during the blend leaves fromState at the last pose followed.
    if (VirtualCameraBase* from = blend_.from.Get(); from && from->isActiveAndEnabled()) blend_.fromState = from->State();
    state_ = BlendStates(blend_.fromState, live->State(), blend_.Weight());
  } else {
    state_ = live->State();
  }
  transform().SetPositionAndRotation(state_.position, state_.rotation);
  if (onCameraUpdated) onCameraUpdated(state_);
}

}  // namespace engine
