#pragma once
// One clip: per bone, key frames of the bone's local position, rotation (Euler degrees) and
// scale, sampled by linear interpolation (rotations along the shortest arc). A channel a track
// leaves out keeps the bone's rest pose. A looping clip wraps its time; a clip played once holds
// its last frame.
//
//   { "name": "walk", "length": 1.0, "loop": true,
//     "tracks": [ { "bone": "LegL", "rotation": [[0, 25, 0, 0], [0.5, -25, 0, 0], [1, 25, 0, 0]] },
//                 { "bone": "Hips", "position": [[0, 0, 0.9, 0], [0.25, 0, 0.93, 0]] } ] }
//
// Each key is [time in s, x, y, z].
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

namespace engine::anim {

// A bone's local pose; an absent part is left as the bone's own.
struct BonePose {
  std::optional<Vec3> position;
  std::optional<Quat> rotation;
  std::optional<Vec3> scale;
};

struct VecKey {
  float time = 0.0f;  // s
  Vec3 value{0.0f};
};
struct QuatKey {
  float time = 0.0f;  // s
  Quat value = QuatIdentity();
};

struct BoneTrack {
  std::string bone;
  std::vector<VecKey> position;
  std::vector<QuatKey> rotation;
  std::vector<VecKey> scale;

  BonePose Sample(float time) const;
};

struct AnimationClip {
  std::string name;
  float length = 1.0f;  // s
  bool loop = true;
  std::vector<BoneTrack> tracks;

  // The clip's own time for `elapsed` seconds of play: wrapped when looping, held at the end
  // otherwise.
  float LocalTime(double elapsed) const;

  // Throws AnimError naming `where` when the clip is malformed (no name, a length not above
  // 0, keys out of order or outside the clip, a key that is not [t, x, y, z]).
  static AnimationClip FromJson(const nlohmann::json& j, const std::string& where);
};

}  // namespace engine::anim
