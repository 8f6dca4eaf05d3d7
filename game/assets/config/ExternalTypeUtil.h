#pragma once
// Conversions from the tables' value structs to the engine's types.
#include "engine/core/Math.h"
#include "game/assets/config/vec3.h"

namespace cfg {

struct ExternalTypeUtil {
  static engine::Vec3 NewVector3(const vec3& v) { return engine::Vec3(v.X, v.Y, v.Z); }
};

}  // namespace cfg
