#include "engine/camera/CameraAxis.h"

#include <algorithm>
#include <cmath>

namespace engine {

float CameraAxis::Normalized(float value) const {
  if (!std::isfinite(value)) return std::clamp(0.0f, minValue, maxValue);
  const float range = maxValue - minValue;
  if (!wrap || range <= 0.0f) return std::clamp(value, minValue, maxValue);
  // Counted down from the top so the top end is kept and the bottom end maps onto it:
  // with a heading of (-180, 180], 180 stays 180 and -180 becomes 180.
  float below = std::fmod(maxValue - value, range);
  if (below < 0.0f) below += range;
  return maxValue - below;
}

}  // namespace engine
