/*
 * Creates clips of float samples and converts them to and from 16-bit PCM. The WAV loaders decode
 * bytes to WavData, FromWavData scales the samples, and both end in FromSamples, whose checks
 * therefore cover loaded and generated clips alike.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/audio/AudioError.h"
#include "engine/audio/WavCodec.h"

namespace engine {

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples)
    : name(std::move(name)), sampleRate(sampleRate), channels(channels), samples(std::move(samples)) {
  // The parameter of the same name has been moved from, so this-> is needed to read the member.
  // FromSamples has already ruled out zero channels; 6 stereo samples give 3 frames.
  frames = this->samples.size() / static_cast<std::size_t>(channels);
}

std::shared_ptr<const AudioClip> AudioClip::FromSamples(std::string name, int sampleRate, int channels,
                                                        std::vector<float> samples) {
  if (channels != 1 && channels != 2)
    throw AudioError(name + ": " + std::to_string(channels) + " channels are not supported (only mono or stereo)");
  if (sampleRate < WavCodec::kMinSampleRate || sampleRate > WavCodec::kMaxSampleRate)
    throw AudioError(name + ": sample rate " + std::to_string(sampleRate) + " Hz is out of range");
  // An odd count in stereo would leave a last frame without its right sample.
  if (samples.size() % static_cast<std::size_t>(channels) != 0)
    throw AudioError(name + ": sample count is not a whole number of frames");
  return std::shared_ptr<const AudioClip>(new AudioClip(std::move(name), sampleRate, channels, std::move(samples)));
}

std::shared_ptr<const AudioClip> AudioClip::FromWavData(std::string name, const WavData& data) {
  std::vector<float> samples(data.samples.size());
  // Dividing by 32768 maps -32768 to exactly -1.0 and 32767 to just under 1.0.
  std::transform(data.samples.begin(), data.samples.end(), samples.begin(),
                 [](std::int16_t s) { return static_cast<float>(s) / 32768.0f; });
  return FromSamples(std::move(name), data.sampleRate, data.channels, std::move(samples));
}

std::shared_ptr<const AudioClip> AudioClip::LoadWav(std::string name, std::span<const std::uint8_t> bytes) {
  // The name is lent to the decoder first and moved only on the next line; the other order would
  // decode with an emptied name.
  const WavData data = WavCodec::Decode(bytes, name);
  return FromWavData(std::move(name), data);
}

std::shared_ptr<const AudioClip> AudioClip::LoadWav(std::string name, std::span<const std::byte> bytes) {
  return LoadWav(std::move(name),
                 std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

std::shared_ptr<const AudioClip> AudioClip::LoadWavFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw AudioError(path.string() + ": cannot open the file");
  // istreambuf_iterator takes raw characters without skipping whitespace bytes. The extra
  // parentheses stop the line from being read as a function declaration.
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw AudioError(path.string() + ": read error");
  // Decoding gets the full path as its name, while the clip itself takes the stem.
  const WavData data = WavCodec::Decode(bytes, path.string());
  return FromWavData(path.stem().string(), data);
}

WavData AudioClip::ToWavData() const {
  WavData data;
  data.sampleRate = sampleRate;
  data.channels = channels;
  data.samples.resize(samples.size());
  std::transform(samples.begin(), samples.end(), data.samples.begin(), [](float s) {
    // The inverse of the decoder's scale, so a decoded clip writes back bit for bit.
    const float scaled = std::round(s * 32768.0f);
    // Clamping must come before the cast, as converting an out-of-range float to an integer is
    // undefined. A sample of 1.0 scales to 32768 and is stored as 32767; 0.5 becomes 16384.
    return static_cast<std::int16_t>(std::clamp(scaled, -32768.0f, 32767.0f));
  });
  return data;
}

}  // namespace engine
