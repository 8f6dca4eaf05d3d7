#pragma once
// The picker's colour arithmetic: hexcone HSV with hue, saturation and value in [0, 1] (hue 1
// is hue 0 again), and the float-to-byte rounding the saved colours use.
#include <cstdint>

#include "engine/core/Math.h"
#include "game/core/Color32Cfg.h"

struct ColorHSV {
  // (H, S, V) of a colour (components 0 to 1); a grey has hue 0 and saturation 0.
  static engine::Vec3 RGBToHSV(engine::Vec3 rgb);
  // The colour of (H, S, V), not clamped, alpha 1.
  static engine::Vec4 HSVToRGB(float h, float s, float v);
  // Clamped to [0, 1], times 255, rounded to the nearest byte, halves to even.
  static std::uint8_t ToByte(float channel);
  static cfg::Color32Cfg ToBytes(engine::Vec4 color);
  static engine::Vec4 ToFloats(const cfg::Color32Cfg& color);
};
