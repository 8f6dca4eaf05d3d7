#pragma once
// An animation-controller asset: named states, each playing one clip, the state an animator
// starts in, and the cross-fade time between states. One controller serves every body whose
// avatar names the clips' bones.
//
//   { "defaultState": "idle1", "crossFade": 0.15,
//     "states": [ { "name": "idle1", "clip": { ...clip... } }, ... ] }
//
// A state's clip takes the state's name when it has none of its own.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationClip.h"

namespace engine::anim {

struct AnimatorState {
  std::string name;
  AnimationClip clip;
};

class AnimatorController {
 public:
  std::string name;
  std::string defaultState;
  float crossFade = 0.15f;  // s
  std::vector<AnimatorState> states;

  const AnimatorState* FindState(const std::string& stateName) const;

  // Throws AnimError naming `address` when the document is malformed (no states, a state
  // twice, a default state that is not among them, a negative cross-fade).
  static std::shared_ptr<AnimatorController> FromJson(const nlohmann::json& doc, const std::string& address);
};

}  // namespace engine::anim
