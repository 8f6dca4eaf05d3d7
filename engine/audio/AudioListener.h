#pragma once
// Where the player's ears are: 3D sources are attenuated by their distance from this point and
// panned by where they sit relative to its facing (+z forward, +x right).
#include "engine/core/Math.h"

namespace engine {

struct AudioListener {
  Vec3 position{0.0f, 0.0f, 0.0f};  // world space, metres
  Quat rotation = QuatIdentity();   // world space
};

}  // namespace engine
