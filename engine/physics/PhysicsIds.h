#pragma once
// Handles to things the physics world owns. A handle stays safe to keep after its thing is gone:
// each slot counts its reuses, so a stale handle never reaches a newer occupant.
#include <compare>
#include <cstdint>

namespace engine::physics {

template <typename Tag>
struct SlotId {
  std::uint32_t index = 0;       // slot in the world's table
  std::uint32_t generation = 0;  // reuse count of the slot; 0 is never handed out

  bool IsValid() const { return generation != 0; }
  auto operator<=>(const SlotId&) const = default;
};

struct BodyTag;
struct WheelTag;
using BodyId = SlotId<BodyTag>;    // a rigid body (solid or trigger)
using WheelId = SlotId<WheelTag>;  // a wheel collider on a rigid body

}  // namespace engine::physics
