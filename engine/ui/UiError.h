#pragma once
#include <stdexcept>
#include <string>

namespace engine::ui {

// A UI resource that cannot be used (a sprite sheet that does not decode, a bad rectangle
// list); the message names the resource and what is wrong.
class UiError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace engine::ui
