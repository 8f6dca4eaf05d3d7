#pragma once
// A decoded sound: a name (the asset address it was loaded from) and float samples at the
// clip's own rate. Clips are immutable and shared: sources and the mixing thread hold them
// through shared pointers, so a clip outlives whichever owner lets go first.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

struct WavData;

class AudioClip {
 public:
  // Decodes a 16-bit PCM WAV held in memory; throws AudioError naming `name` when it cannot.
  static std::shared_ptr<const AudioClip> LoadWav(std::string name, std::span<const std::uint8_t> bytes);
  static std::shared_ptr<const AudioClip> LoadWav(std::string name, std::span<const std::byte> bytes);
  // Reads a WAV file; the clip is named after the file's stem.
  static std::shared_ptr<const AudioClip> LoadWavFile(const std::filesystem::path& path);
  // A clip from samples in [-1, 1], interleaved when stereo.
  static std::shared_ptr<const AudioClip> FromSamples(std::string name, int sampleRate, int channels,
                                                      std::vector<float> samples);
  static std::shared_ptr<const AudioClip> FromWavData(std::string name, const WavData& data);

  const std::string& Name() const { return name; }
  int SampleRate() const { return sampleRate; }  // Hz
  int Channels() const { return channels; }      // 1 or 2
  std::size_t Frames() const { return frames; }
  double Length() const { return sampleRate > 0 ? static_cast<double>(frames) / sampleRate : 0.0; }  // seconds
  std::span<const float> Samples() const { return samples; }

  // Sample of one channel at a frame; a mono clip answers the same for both channels.
  float Sample(std::size_t frame, int channel) const {
    return samples[frame * static_cast<std::size_t>(channels) +
                   static_cast<std::size_t>(channel < channels ? channel : 0)];
  }

  // Back to 16-bit PCM (clamped), e.g. for writing a clip out.
  WavData ToWavData() const;

 private:
  AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples);

  std::string name;
  int sampleRate = 0;
  int channels = 0;
  std::size_t frames = 0;
  std::vector<float> samples;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
