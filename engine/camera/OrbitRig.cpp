/*
 * Interpolates linearly between neighbouring rings; both halves of the axis share the middle ring.
 */
#include "engine/camera/OrbitRig.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
OrbitRig Mix(const OrbitRig& a, const OrbitRig& b, float t) {
  return {a.height + (b.height - a.height) * t, a.radius + (b.radius - a.radius) * t};
}
}  // namespace

OrbitRig RigAt(const OrbitRigs& orbits, float verticalValue) {
  // A clamp would let NaN through, so non-finite values take the middle ring.
  const float y = std::isfinite(verticalValue) ? std::clamp(verticalValue, 0.0f, 1.0f) : 0.5f;
  const OrbitRig& top = orbits[0];
  const OrbitRig& middle = orbits[1];
  const OrbitRig& bottom = orbits[2];
  // 0.25 becomes a share of 0.5, halfway from bottom to middle.
  if (y <= 0.5f) return Mix(bottom, middle, y * 2.0f);
  return Mix(middle, top, (y - 0.5f) * 2.0f);
}

}  // namespace engine
