#include "engine/audio/NullAudioDevice.h"

#include <algorithm>
#include <cmath>

namespace engine {

NullAudioDevice::NullAudioDevice(int sampleRate) : mixer(sampleRate) {}

void NullAudioDevice::Exchange(std::span<const VoiceParams> voices, double dtSeconds,
                               std::vector<VoiceStatus>& status) {
  mixer.Apply(voices);
  // Rounded, with the remainder carried: a frame time like 1/60 s given in single precision
  // still adds up to exactly one second of samples over sixty frames.
  pendingFrames += std::max(dtSeconds, 0.0) * mixer.SampleRate();
  const double whole = std::max(std::round(pendingFrames), 0.0);
  pendingFrames -= whole;
  const auto frames = static_cast<std::size_t>(whole);
  lastBlock.resize(frames * SampleMixer::kChannels);
  mixer.Render(lastBlock);
  renderedFrames += frames;
  mixer.Collect(status);
}

}  // namespace engine
