#pragma once
// A controller or avatar document that does not describe a usable animation.
#include <stdexcept>
#include <string>

namespace engine::anim {

class AnimError : public std::runtime_error {
 public:
  explicit AnimError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace engine::anim
