#pragma once
// The headless device: no sound card, but the mix is still produced, as fast as the frame loop
// asks for it. Every exchange renders exactly the frame time's worth of samples, so playback
// positions, loops and ends follow game time (a 2 s clip stops playing after 2 s of frames).
// The last rendered block is kept for tests and tools to inspect.
#include <cstdint>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/SampleMixer.h"

namespace engine {

class NullAudioDevice : public AudioDevice {
 public:
  static constexpr int kDefaultSampleRate = 48000;  // Hz

  explicit NullAudioDevice(int sampleRate = kDefaultSampleRate);

  int SampleRate() const override { return mixer.SampleRate(); }
  void Exchange(std::span<const VoiceParams> voices, double dtSeconds, std::vector<VoiceStatus>& status) override;

  // The samples rendered by the last exchange: interleaved stereo, frame time's worth.
  const std::vector<float>& LastBlock() const { return lastBlock; }
  // Frames rendered since creation.
  std::uint64_t RenderedFrames() const { return renderedFrames; }

 private:
  SampleMixer mixer;
  double pendingFrames = 0.0;  // fraction of a frame carried to the next exchange
  std::uint64_t renderedFrames = 0;
  std::vector<float> lastBlock;
};

}  // namespace engine
