#pragma once
// Reads and writes RIFF/WAVE files holding 16-bit PCM, mono or stereo. Clips reach the game as
// bytes from the asset package, so the reader works on memory and takes a name for its errors.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

// Decoded PCM: interleaved 16-bit samples.
struct WavData {
  int sampleRate = 0;                 // Hz
  int channels = 0;                   // 1 or 2
  std::vector<std::int16_t> samples;  // frames * channels, interleaved

  std::size_t Frames() const { return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0; }
};

class WavCodec {
 public:
  // Lowest and highest sample rates accepted, in Hz.
  static constexpr int kMinSampleRate = 4000;
  static constexpr int kMaxSampleRate = 192000;

  // Throws AudioError naming `sourceName` when the bytes are not a readable 16-bit PCM WAV.
  static WavData Decode(std::span<const std::uint8_t> bytes, std::string_view sourceName);

  // A canonical 44-byte-header WAV of the data.
  static std::vector<std::uint8_t> Encode(const WavData& data);
};

}  // namespace engine
