#pragma once
// What a virtual camera hands the brain each frame: a pose and a lens.
#include "engine/core/Math.h"

namespace engine {

struct LensSettings {
  float fieldOfView = 60.0f;  // degrees, vertical
  float nearPlane = 0.3f;     // m
  float farPlane = 1000.0f;   // m
};

struct CameraState {
  Vec3 position{0.0f};             // m, world
  Quat rotation = QuatIdentity();  // world; looks along its local +z with +y up
  LensSettings lens;
};

// The state `weight` (0..1) of the way from `a` to `b`: positions and lenses linearly,
// rotations along the shorter arc.
CameraState BlendStates(const CameraState& a, const CameraState& b, float weight);

}  // namespace engine
