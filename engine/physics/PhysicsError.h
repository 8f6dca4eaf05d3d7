#pragma once
// The one error type of the physics layer: bad settings or a call that cannot be honoured.
#include <stdexcept>
#include <string>

namespace engine::physics {

class PhysicsError : public std::runtime_error {
 public:
  explicit PhysicsError(const std::string& what) : std::runtime_error("physics: " + what) {}
};

}  // namespace engine::physics
