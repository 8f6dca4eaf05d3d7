#pragma once
// Named input axes read from the keyboard, for developer scenes that steer with keys:
// "Horizontal" (A or Left: -1, D or Right: +1) and "Vertical" (S or Down: -1, W or Up: +1).
// The value is raw (-1, 0 or 1, no smoothing), so a scripted run repeats exactly; both keys
// of one axis held cancel out.
#include <string_view>

#include "engine/platform/Input.h"

namespace engine {

// The axis's value this frame; std::invalid_argument for a name that is not an axis.
float GetAxis(const Input& input, std::string_view name);

}  // namespace engine
