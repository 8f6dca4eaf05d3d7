/*
 * Converts colours between RGB, HSV and bytes for the picker. The functions are stateless; ToBytes
 * sends every channel, alpha included, through ToByte.
 */
#include "game/garage/ColorHSV.h"

#include <algorithm>
#include <cfenv>
#include <cmath>

engine::Vec3 ColorHSV::RGBToHSV(engine::Vec3 rgb) {
  const float max = std::max({rgb.r, rgb.g, rgb.b});
  const float min = std::min({rgb.r, rgb.g, rgb.b});
  const float delta = max - min;
  const float v = max;
  // A grey has no hue, and returning here avoids dividing by a zero delta.
  if (delta <= 0.0f) return {0.0f, 0.0f, v};
  const float s = max > 0.0f ? delta / max : 0.0f;
  float h;
  if (rgb.r == max) h = (rgb.g - rgb.b) / delta;
  else if (rgb.g == max) h = 2.0f + (rgb.b - rgb.r) / delta;
  else h = 4.0f + (rgb.r - rgb.g) / delta;
  h /= 6.0f;
  // Reds leaning to blue come out negative: (1, 0, 0.5) gives -0.5 / 6 = -0.083, which wraps to
  // 0.917.
  if (h < 0.0f) h += 1.0f;
  return {h, s, v};
}

engine::Vec4 ColorHSV::HSVToRGB(float h, float s, float v) {
  if (s == 0.0f) return {v, v, v, 1.0f};
  // Only the fraction of h counts: 1.25 becomes 0.25 * 6 = 1.5, so sector 1 with f = 0.5.
  const float scaled = (h - std::floor(h)) * 6.0f;
  // A tiny negative h can round to a fraction of exactly 1, giving 6; the remainder brings it back
  // to sector 0.
  const int sector = static_cast<int>(std::floor(scaled)) % 6;
  const float f = scaled - std::floor(scaled);
  const float p = v * (1.0f - s), q = v * (1.0f - s * f), t = v * (1.0f - s * (1.0f - f));
  switch (sector) {
    case 0: return {v, t, p, 1.0f};
    case 1: return {q, v, p, 1.0f};
    case 2: return {p, v, t, 1.0f};
    case 3: return {p, q, v, 1.0f};
    case 4: return {t, p, v, 1.0f};
    default: return {v, p, q, 1.0f};
  }
}

std::uint8_t ColorHSV::ToByte(float channel) {
  const float c = std::clamp(channel, 0.0f, 1.0f) * 255.0f;
  // Halves go to the even neighbour (127.5 and 128.5 both give 128).
  const int previous = std::fegetround();
  // nearbyint follows the thread's current rounding mode, so the mode is set for this call and
  // then put back for other code.
  std::fesetround(FE_TONEAREST);
  const float rounded = std::nearbyint(c);
  std::fesetround(previous);
  return static_cast<std::uint8_t>(rounded);
}

cfg::Color32Cfg ColorHSV::ToBytes(engine::Vec4 color) {
  return cfg::Color32Cfg{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

engine::Vec4 ColorHSV::ToFloats(const cfg::Color32Cfg& c) {
  return {c.R / 255.0f, c.G / 255.0f, c.B / 255.0f, c.A / 255.0f};
}
