#pragma once
// Plays the named states of an animation controller on a body: every frame it samples the
// current state's clip and writes the local poses of the bones, found through the avatar
// (without one, by the bone's name below the animator's object). A new state cross-fades from
// the pose of the previous one over the controller's cross-fade time. Channels a clip leaves
// out keep the pose the bone had when it was bound.
//
//   { "type": "Animator", "speed": 1 }
//
// The controller and avatar are assets given at run time; until a controller is given the
// animator moves nothing, and a state asked for before then starts once it comes.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/Avatar.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/serial/ComponentRegistry.h"

namespace engine::anim {

class Animator : public Component {
 public:
  float speed = 1.0f;  // playback rate

  const char* TypeName() const override { return "Animator"; }
  static void Reflect(TypeBuilder<Animator>& t) { t.Field("speed", &Animator::speed); }

  const std::shared_ptr<const AnimatorController>& runtimeAnimatorController() const { return controller_; }
  const std::shared_ptr<const Avatar>& avatar() const { return avatar_; }
  // A new controller or avatar binds the bones again (the old bones get their bound pose back);
  // a new controller starts the requested state, else its default state, without a fade.
  void SetController(std::shared_ptr<const AnimatorController> controller);
  void SetAvatar(std::shared_ptr<const Avatar> avatar);

  // Cross-fades to the state (the one playing: nothing). A state the controller lacks is
  // refused with a warning and changes nothing. Returns whether the state plays.
  bool Play(const std::string& stateName);

  const std::string& currentState() const { return current_.name; }
  // Seconds the current state has played.
  double stateTime() const { return current_.elapsed; }
  bool IsInTransition() const { return fading_; }
  // The objects the controller's bones were bound to (null where the body lacks the bone).
  std::size_t boundBoneCount() const;

  // Advances by `dt` seconds of game time and writes the poses (the frame loop calls it from
  // Update with the frame's delta time).
  void Advance(float dt);

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  struct Playing {
    std::string name;
    const AnimationClip* clip = nullptr;
    double elapsed = 0.0;
  };
  struct Bone {
    std::string name;
    Handle<Object> object;
    Vec3 restPosition{0.0f};
    Quat restRotation = QuatIdentity();
    Vec3 restScale{1.0f};
  };

  void Bind();
  void RestoreRest();
  void StartState(const std::string& name, bool fade);
  void WritePoses();
  BonePose Sample(const Playing& p, const std::string& bone) const;

  std::shared_ptr<const AnimatorController> controller_;
  std::shared_ptr<const Avatar> avatar_;
  std::vector<Bone> bones_;
  std::string requested_;
  Playing current_;
  Playing previous_;
  bool fading_ = false;
  double fadeElapsed_ = 0.0;
};

}  // namespace engine::anim
