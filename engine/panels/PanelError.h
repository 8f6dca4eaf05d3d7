#pragma once
#include <stdexcept>
#include <string>

namespace engine::panels {

// A panel that cannot be opened: no template source, a template that does not load, or one
// whose root lacks the panel; the message names the panel.
class PanelError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace engine::panels
