#pragma once
// Clips the drawing of everything below its object to the object's rectangle (its bounds on
// screen); pointers outside it do not reach what it hides. Scroll views use it on their viewport.
#include "engine/core/Component.h"
#include "engine/serial/ReflectFwd.h"

namespace engine::ui {

class RectMask : public Component {
 public:
  const char* TypeName() const override { return "RectMask"; }
};

}  // namespace engine::ui
