#pragma once
// Turns a source's 2D/3D settings and the listener's pose into a gain per output channel.
#include "engine/audio/AudioListener.h"
#include "engine/core/Math.h"

namespace engine {

// How a 3D source fades with distance d between its minimum and maximum distance.
enum class AudioRolloff {
  Logarithmic,  // min / d, like a point source in free air; held at min / max beyond max
  Linear,       // 1 at min falling straight to 0 at max
};

struct StereoGain {
  float left = 1.0f;
  float right = 1.0f;
};

struct SpatialSettings {
  float spatialBlend = 0.0f;   // 0 fully 2D, 1 fully 3D
  Vec3 position{0.0f};         // world space, metres
  float minDistance = 1.0f;    // metres: full volume up to here
  float maxDistance = 500.0f;  // metres: where the rolloff ends
  AudioRolloff rolloff = AudioRolloff::Logarithmic;
};

// Share of the far ear's gain removed when a source is fully to one side.
inline constexpr float kFarEarCut = 0.75f;

// Distance attenuation in [0, 1] at `distance` metres.
float RolloffGain(AudioRolloff rolloff, float distance, float minDistance, float maxDistance);

// Channel gains before the source's volume: 2D gives (1, 1); 3D gives the rolloff with the far
// ear cut by the source's side; blends between the two by `spatialBlend`.
StereoGain SpatialGain(const SpatialSettings& settings, const AudioListener& listener);

}  // namespace engine
