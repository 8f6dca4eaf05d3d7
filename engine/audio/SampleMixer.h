#pragma once
// The mixing core shared by every device: keeps one cursor per voice, resamples each clip from
// its own rate (times the pitch) to the output rate by linear interpolation, and adds the voices
// into an interleaved stereo float block. Not thread-aware: a device serialises its calls.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/audio/Voice.h"

namespace engine {

class SampleMixer {
 public:
  static constexpr int kChannels = 2;  // output is always stereo

  explicit SampleMixer(int sampleRate);

  int SampleRate() const { return sampleRate; }  // Hz

  // Takes the frame's voice settings: new serials restart their cursor, voices no longer
  // listed are dropped (and their clips released here, never on the mixing thread).
  void Apply(std::span<const VoiceParams> voices);

  // Writes out.size() / 2 frames of the mix into `out` and advances every playing voice.
  void Render(std::span<float> out);

  // Where each voice has got to.
  void Collect(std::vector<VoiceStatus>& out) const;

  std::size_t VoiceCount() const { return voices.size(); }

 private:
  struct Voice {
    VoiceParams params;
    double cursor = 0.0;  // clip frames
    bool finished = false;
    float currentLeft = 0.0f;  // gains reached so far; ramp towards params' gains
    float currentRight = 0.0f;
  };

  void RenderVoice(Voice& voice, std::span<float> out) const;

  int sampleRate;
  std::vector<Voice> voices;  // sorted by id
};

}  // namespace engine
