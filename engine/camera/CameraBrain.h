#pragma once
// Sits on the base camera's object and poses it each frame from the live virtual camera:
// the enabled one with the highest priority (ties: the one enabled most recently). When the
// live camera changes, the pose blends from the old camera to the new one over the default
// blend; a zero blend time cuts. With no live camera the object is left where it is.
// The render side reads the pose from the object's transform and the lens from State(),
// or takes both through onCameraUpdated.
#include <functional>

#include "engine/camera/CameraState.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Time.h"
#include "engine/serial/ReflectFwd.h"
#include "engine/tween/Ease.h"

namespace engine {

class VirtualCameraBase;

// How a change of live camera is shown.
struct CameraBlendDefinition {
  float time = 0.5f;        // s; 0 cuts
  Ease ease = Ease::OutQuad;
};

// A running blend: from a camera (or a pose frozen when the blend began) to the live camera.
struct CameraBlend {
  Handle<VirtualCameraBase> from;  // none when blending from a frozen pose (a camera gone, or an earlier blend)
  Handle<VirtualCameraBase> to;
  CameraState fromState;           // the outgoing pose, followed while `from` stays enabled
  float duration = 0.0f;           // s
  float elapsed = 0.0f;            // s
  Ease ease = Ease::OutQuad;

  // The eased share of the way to the live camera, 0..1.
  float Weight() const;
  // A hair of slack so a blend summed from frame times ends on the frame that reaches it.
  bool IsComplete() const { return elapsed + 1e-5f >= duration; }
};

class CameraBrain : public Component {
 public:
  // Authored settings.
  CameraBlendDefinition defaultBlend;
  bool ignoreTimeScale = false;  // blends run on unscaled time

  // Told every frame the brain poses its object (not while no camera is live).
  std::function<void(const CameraState&)> onCameraUpdated;
  // Told when the live camera changes: the new one (none when nothing is live) and the old one.
  std::function<void(VirtualCameraBase* incoming, VirtualCameraBase* outgoing)> onCameraActivated;

  const char* TypeName() const override { return "CameraBrain"; }
  static void Reflect(TypeBuilder<CameraBrain>& t);

  // The live virtual camera, the target of a running blend; none when nothing is live.
  VirtualCameraBase* ActiveVirtualCamera() const { return live_.Get(); }
  // The camera is live, or is the source of the running blend.
  bool IsLive(const VirtualCameraBase& camera) const;
  bool IsBlending() const { return blending_; }
  // The running blend, or none.
  const CameraBlend* ActiveBlend() const { return blending_ ? &blend_ : nullptr; }
  // The pose and lens given to the base camera by the last frame.
  const CameraState& State() const { return state_; }

  // Ends a running blend and drops the live camera's damping history, so the next pose is
  // the live camera's own at once (after a teleport, say).
  void Cut();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class CameraService;
  // Picks this frame's live camera and starts a blend when it changed.
  void ChooseLiveCamera(const Vec3& worldUp, const Time& time);
  // Blends and poses the object, after the cameras have updated.
  void ApplyPose(const Time& time);

  Handle<VirtualCameraBase> live_;
  bool hadLive_ = false;  // a camera was live last frame (its handle may have expired since)
  CameraBlend blend_;
  bool blending_ = false;
  CameraState state_;
};

}  // namespace engine
