#pragma once
// The sprite sheet "TestStick" of the fly-through test scene's stick: the round pad
// ("StickPad", a see-through disc with a light rim) and the knob ("StickKnob", a solid disc).
#include "tools/uisprites/DriveControlSprites.h"

namespace uisprites {

inline constexpr int kStickPadSide = 256;   // px
inline constexpr int kStickKnobSide = 128;  // px

SpriteSheet TestStickSheet();

}  // namespace uisprites
