#pragma once
// The physics queries and settings of the running App, in one place for game code.
#include <cstdint>
#include <limits>
#include <optional>

#include "engine/core/Math.h"
#include "engine/physics/LayerMatrix.h"
#include "engine/physicsscene/RaycastHit.h"

namespace engine {

class Rigidbody;

class Physics {
 public:
  static constexpr std::uint32_t kAllLayers = physics::kAllLayers;
  // Layer 2 is left out of rays cast with the default mask.
  static constexpr int kIgnoreRaycastLayer = 2;
  static constexpr std::uint32_t kDefaultRaycastLayers = physics::kAllLayers & ~physics::LayerBit(kIgnoreRaycastLayer);
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  // The nearest collider along the ray within maxDistance (m; infinity reaches across the world),
  // on a layer of layerMask, triggers included when hitTriggers; colliders of `ignore`'s body and
  // of triggers carried by it are passed through. None for a zero direction.
  static std::optional<RaycastHit> Raycast(const Vec3& origin, const Vec3& direction, float maxDistance = kInfinity,
                                           std::uint32_t layerMask = kDefaultRaycastLayers, bool hitTriggers = true,
                                           const Rigidbody* ignore = nullptr);

  // The layer collision matrix: every pair collides until told otherwise.
  static void IgnoreLayerCollision(int a, int b, bool ignore = true);
  static bool GetIgnoreLayerCollision(int a, int b);

  static Vec3 gravity();  // m/s²
  static void SetGravity(const Vec3& metresPerSecondSquared);

  static constexpr std::uint32_t LayerBit(int layer) { return physics::LayerBit(layer); }
};

}  // namespace engine
