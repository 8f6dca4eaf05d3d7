#pragma once
// The one exception type of the audio module: a clip that cannot be read or a device that
// cannot be opened. The message names the clip (or file) and what is wrong with it.
#include <stdexcept>
#include <string>

namespace engine {

class AudioError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace engine
