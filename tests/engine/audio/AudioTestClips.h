#pragma once
// Small clips with known samples for the mixer tests.
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine::testclips {

// Every sample the same value: the mix of such clips can be checked exactly.
inline AudioClipPtr Constant(float value, double seconds, int rate = 48000, int channels = 1,
                             const char* name = "constant") {
  const auto frames = static_cast<std::size_t>(seconds * rate + 0.5);
  return AudioClip::FromSamples(name, rate, channels,
                                std::vector<float>(frames * static_cast<std::size_t>(channels), value));
}

// Sample i is i / frames: the output shows exactly which clip position was read.
inline AudioClipPtr Ramp(double seconds, int rate = 48000, const char* name = "ramp") {
  const auto frames = static_cast<std::size_t>(seconds * rate + 0.5);
  std::vector<float> samples(frames);
  for (std::size_t i = 0; i < frames; ++i) samples[i] = static_cast<float>(i) / static_cast<float>(frames);
  return AudioClip::FromSamples(name, rate, 1, std::move(samples));
}

}  // namespace engine::testclips
