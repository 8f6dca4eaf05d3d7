/*
 * Computes left and right gains from distance and direction: RolloffGain gives the attenuation,
 * and SpatialGain cuts the far ear and blends the result with plain 2D.
 */
#include "engine/audio/Spatializer.h"

#include <algorithm>
#include <cmath>

namespace engine {

float RolloffGain(AudioRolloff rolloff, float distance, float minDistance, float maxDistance) {
  // Keeps the limits positive and ordered even if the settings are zero or reversed.
  const float minD = std::max(minDistance, 1e-4f);
  const float maxD = std::max(maxDistance, minD);
  const float d = std::max(distance, 0.0f);
  if (d <= minD) return 1.0f;
  switch (rolloff) {
    // With min 1 and max 500, a distance of 4 gives 0.25.
    case AudioRolloff::Logarithmic: return minD / std::min(d, maxD);
    case AudioRolloff::Linear:
      if (maxD <= minD || d >= maxD) return 0.0f;
      return 1.0f - (d - minD) / (maxD - minD);
  }
  return 1.0f;
}

StereoGain SpatialGain(const SpatialSettings& settings, const AudioListener& listener) {
  const float blend = std::clamp(settings.spatialBlend, 0.0f, 1.0f);
  if (blend <= 0.0f) return {1.0f, 1.0f};

  const Vec3 offset = settings.position - listener.position;
  const float distance = glm::length(offset);
  const float attenuation = RolloffGain(settings.rolloff, distance, settings.minDistance, settings.maxDistance);

  // Side of the listener the source is on: -1 fully left, +1 fully right. A source on the
  // listener's own position is centred.
  float pan = 0.0f;
  if (distance > 1e-5f) {
    // Undoing the listener's rotation puts the offset in its own axes, where x runs left to right.
    const Vec3 local = glm::inverse(listener.rotation) * offset;
    pan = std::clamp(local.x / distance, -1.0f, 1.0f);
  }
  // Fully right at attenuation 0.5, left gets 0.125 and right keeps 0.5.
  const float left3D = attenuation * (1.0f - kFarEarCut * std::max(pan, 0.0f));
  const float right3D = attenuation * (1.0f - kFarEarCut * std::max(-pan, 0.0f));

  return {(1.0f - blend) + blend * left3D, (1.0f - blend) + blend * right3D};
}

}  // namespace engine
