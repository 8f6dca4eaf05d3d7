#pragma once
// What every virtual camera shares: a priority, a lens, optional follow and look-at targets,
// and the state it computed last. The brain on the base camera shows the enabled virtual
// camera with the highest priority (ties: the one enabled most recently).
#include <cstdint>

#include "engine/camera/CameraState.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {

class VirtualCameraBase : public Component {
 public:
  // Authored settings.
  int priority = 10;           // the highest enabled priority is shown
  LensSettings lens;           // handed to the brain with the pose
  Handle<Object> follow;       // the object the camera moves with; none: it stays put
  Handle<Object> lookAt;       // the object the camera aims at; none: see each camera type
  bool inheritPosition = false;  // on becoming live, start from the pose of the camera it replaces

  // The state computed by the last update; kept while the camera is disabled, so a blend
  // away from a switched-off camera starts where it was.
  const CameraState& State() const { return state_; }

  // Order among enabled cameras of one priority: a later activation wins a tie.
  std::uint64_t activationSequence() const { return activationSequence_; }
  // Wins ties again, as if it had just been enabled.
  void Prioritize();

  // Whether some brain shows this camera now (live, or blending out of view).
  bool IsLive() const;

  // Drops the damping history: the next update jumps straight to the targets.
  void InvalidateState() { previousStateIsValid_ = false; }
  bool previousStateIsValid() const { return previousStateIsValid_; }

  // Places the camera at a pose; each camera type turns the pose into its own settings (an
  // orbit camera takes the heading that puts it there) and damps on from there.
  virtual void ForceCameraPosition(const Vec3& position, const Quat& rotation);
  // Called when the camera becomes live in place of `fromCamera` (none when nothing was live or
  // it is gone; it may be switched off), before its first update as the live camera. Takes
  // the old camera's last pose when inheritPosition is set.
  virtual void OnTransitionFromCamera(VirtualCameraBase* fromCamera, const Vec3& worldUp, float deltaTime);

  // Computes this frame's state; the camera service calls it once a frame for every enabled
  // virtual camera, in the stage after late updates.
  void UpdateCameraState(const Vec3& worldUp, float deltaTime);

 protected:
  // The camera type's own update; returns the new state. `previousValid` is false on the
  // first update after enabling or invalidating: no damping from an old state then.
  virtual CameraState ComputeState(const Vec3& worldUp, float deltaTime, bool previousValid) = 0;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  CameraState state_;

 private:
  friend class CameraService;
  std::uint64_t activationSequence_ = 0;
  bool previousStateIsValid_ = false;
};

}  // namespace engine
