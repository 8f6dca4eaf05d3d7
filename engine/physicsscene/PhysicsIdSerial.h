#pragma once
// Ids that tie physics bodies and colliders back to their components. Each physics component
// draws one when it is built; 0 means none.
#include <cstdint>

namespace engine {

std::uint64_t NextPhysicsSerial();

}  // namespace engine
