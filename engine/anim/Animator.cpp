/*
 * Binds the controller's bones to objects, runs the clocks of the current and the outgoing state,
 * and writes the blended poses. SetController and SetAvatar put the old bones back to rest before
 * Bind, which takes whatever pose it finds as the rest pose. Play only switches the state; the new
 * poses appear at the next Advance. The clip pointers in current_ and previous_ point into
 * controller_, which keeps them alive.
 */
#include "engine/anim/Animator.h"

#include <algorithm>

#include "engine/core/App.h"
#include "engine/core/Log.h"

namespace engine::anim {

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  if (controller == controller_) return;
  // Needs the old bones_, so it must come before Bind clears them.
  RestoreRest();
  controller_ = std::move(controller);
  // Both hold clip pointers into the controller just replaced.
  current_ = {};
  previous_ = {};
  fading_ = false;
  Bind();
  if (!controller_) return;
  // requested_ outlives a controller change, so a state asked for earlier carries over when the
  // new controller has one of that name.
  const std::string start = !requested_.empty() && controller_->FindState(requested_) ? requested_ : controller_->defaultState;
  StartState(start, false);
  WritePoses();
}

void Animator::SetAvatar(std::shared_ptr<const Avatar> avatar) {
  if (avatar == avatar_) return;
  RestoreRest();
  avatar_ = std::move(avatar);
  Bind();
  // current_ and the fade are untouched, so playback goes on at the same time on the newly bound
  // bones.
  WritePoses();
}

bool Animator::Play(const std::string& stateName) {
  if (!controller_) {
    // The name is not checked here; SetController looks it up later and falls back to the default
    // state.
    requested_ = stateName;
    return false;
  }
  if (!controller_->FindState(stateName)) {
    Log::Warning("动画状态不存在：" + stateName + "（" + controller_->name + "）");
    return false;
  }
  requested_ = stateName;
  if (current_.name == stateName) return true;
  StartState(stateName, controller_->crossFade > 0.0f && current_.clip != nullptr);
  return true;
}

std::size_t Animator::boundBoneCount() const {
  return static_cast<std::size_t>(std::count_if(bones_.begin(), bones_.end(), [](const Bone& b) { return b.object.Alive(); }));
}

void Animator::StartState(const std::string& name, bool fade) {
  const AnimatorState* state = controller_ ? controller_->FindState(name) : nullptr;
  if (!state) return;
  if (fade) {
    // The copy keeps its elapsed time, so the outgoing clip carries on from where it was.
    previous_ = current_;
    fading_ = true;
    fadeElapsed_ = 0.0;
  } else {
    previous_ = {};
    fading_ = false;
  }
  current_ = {state->name, &state->clip, 0.0};
}

void Animator::Bind() {
  bones_.clear();
  if (!controller_) return;
  std::vector<std::string> names;
  // Gathers the bones of all states, not just the current one, so a state change needs no new
  // binding and bones the new state leaves out return to rest.
  for (const auto& s : controller_->states)
    for (const auto& t : s.clip.tracks)
      if (std::find(names.begin(), names.end(), t.bone) == names.end()) names.push_back(t.bone);
  for (const auto& n : names) {
    Object* o = avatar_ ? avatar_->FindBone(object(), n) : object().FindDeep(n);
    Bone b;
    b.name = n;
    if (o) {
      b.object.Reset(o);
      b.restPosition = o->transform().localPosition();
      b.restRotation = o->transform().localRotation();
      b.restScale = o->transform().localScale();
    }
    // A bone that was not found is kept with an empty handle, which the loops over bones_ skip.
    bones_.push_back(std::move(b));
  }
}

void Animator::RestoreRest() {
  for (const Bone& b : bones_) {
    if (Object* o = b.object.Get()) {
      o->transform().SetLocalPosition(b.restPosition);
      o->transform().SetLocalRotation(b.restRotation);
      o->transform().SetLocalScale(b.restScale);
    }
  }
}

BonePose Animator::Sample(const Playing& p, const std::string& bone) const {
  // An empty pose, here or for a bone without a track, makes WritePoses use the rest pose.
  if (!p.clip) return {};
  const float t = p.clip->LocalTime(p.elapsed);
  for (const auto& track : p.clip->tracks)
    if (track.bone == bone) return track.Sample(t);
  return {};
}

void Animator::WritePoses() {
  if (!current_.clip) return;
  // The new state's share: 0.03 s into a 0.15 s fade it is about 0.2. The crossFade test also
  // prevents a division by zero.
  const float w = fading_ && controller_->crossFade > 0.0f
                      ? static_cast<float>(std::min(1.0, fadeElapsed_ / controller_->crossFade))
                      : 1.0f;
  for (const Bone& b : bones_) {
    Object* o = b.object.Get();
    if (!o) continue;
    const BonePose to = Sample(current_, b.name);
    Vec3 pos = to.position.value_or(b.restPosition);
    Quat rot = to.rotation.value_or(b.restRotation);
    Vec3 scl = to.scale.value_or(b.restScale);
    if (w < 1.0f) {
      const BonePose from = Sample(previous_, b.name);
      pos = glm::mix(from.position.value_or(b.restPosition), pos, w);
      rot = glm::slerp(from.rotation.value_or(b.restRotation), rot, w);
      scl = glm::mix(from.scale.value_or(b.restScale), scl, w);
    }
    o->transform().SetLocalPosition(pos);
    o->transform().SetLocalRotation(rot);
    o->transform().SetLocalScale(scl);
  }
}

void Animator::Advance(float dt) {
  if (!current_.clip) return;
  // speed scales the fade as well as the clips: at speed 2 a 0.15 s fade lasts 0.075 s.
  const double step = static_cast<double>(dt) * speed;
  current_.elapsed += step;
  if (fading_) {
    previous_.elapsed += step;
    fadeElapsed_ += step;
    // Ends the fade before the write, so this frame already shows the new state alone.
    if (fadeElapsed_ >= controller_->crossFade) {
      fading_ = false;
      previous_ = {};
    }
  }
  WritePoses();
}

void Animator::Update() { Advance(App::Current().time().deltaTime); }

void Animator::OnDestroy() { bones_.clear(); }

}  // namespace engine::anim
