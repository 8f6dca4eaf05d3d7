/*
 * Converts between WAV bytes in memory and interleaved 16-bit samples. Decode walks the chunks in
 * file order, has ParseFormat check the format chunk, and returns at the first data chunk, which
 * must come after a format chunk. Encode writes one fixed layout through the little-endian Write
 * helpers. Every rejected input goes through Fail, which throws AudioError with the source's name
 * in front.
 */
#include "engine/audio/WavCodec.h"

#include <cstring>
#include <optional>
#include <string>

#include "engine/audio/AudioError.h"

namespace engine {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

std::uint16_t ReadU16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

std::uint32_t ReadU32(const std::uint8_t* p) {
  // Each byte is widened before shifting, since a byte of 128 or more shifted by 24 as a plain int
  // would not fit in its positive range.
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

void WriteU16(std::vector<std::uint8_t>& out, std::uint16_t v) {
  out.push_back(static_cast<std::uint8_t>(v & 0xFF));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void WriteU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF));
}

void WriteTag(std::vector<std::uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

// Being noreturn lets Decode end in a Fail call without a return value.
[[noreturn]] void Fail(std::string_view sourceName, const std::string& what) {
  throw AudioError(std::string(sourceName) + ": " + what);
}

struct Format {
  std::uint16_t tag = 0;
  int channels = 0;
  int sampleRate = 0;
  int blockAlign = 0;
  int bitsPerSample = 0;
};

// Returns only formats Decode can read without further checks: 16-bit PCM, one or two channels,
// and a block size of 2 or 4 bytes.
Format ParseFormat(const std::uint8_t* p, std::uint32_t size, std::string_view name) {
  if (size < 16) Fail(name, "the format chunk is " + std::to_string(size) + " bytes, too short (needs 16)");
  Format f;
  f.tag = ReadU16(p);
  f.channels = ReadU16(p + 2);
  // A stored rate of 2^31 or more turns negative here and is then refused by the minimum rate
  // check.
  f.sampleRate = static_cast<int>(ReadU32(p + 4));
  f.blockAlign = ReadU16(p + 12);
  f.bitsPerSample = ReadU16(p + 14);
  if (f.tag == kFormatExtensible) {
    // The real encoding is the first two bytes of the sub-format identifier.
    if (size < 40)
      Fail(name, "the extensible format chunk is " + std::to_string(size) + " bytes, too short (needs 40)");
    f.tag = ReadU16(p + 24);
  }
  // Tested after the extensible tag is unwrapped, so float samples get this clearer message
  // whichever way the file declares them.
  if (f.tag == kFormatFloat) Fail(name, "floating-point samples are not supported (only 16-bit PCM)");
  if (f.tag != kFormatPcm) Fail(name, "unsupported encoding " + std::to_string(f.tag) + " (only 16-bit PCM)");
  if (f.bitsPerSample != 16)
    Fail(name, std::to_string(f.bitsPerSample) + "-bit samples are not supported (only 16-bit PCM)");
  if (f.channels != 1 && f.channels != 2)
    Fail(name, std::to_string(f.channels) + " channels are not supported (only mono or stereo)");
  if (f.sampleRate < WavCodec::kMinSampleRate || f.sampleRate > WavCodec::kMaxSampleRate)
    Fail(name, "sample rate " + std::to_string(f.sampleRate) + " Hz is out of range (" +
                   std::to_string(WavCodec::kMinSampleRate) + " to " + std::to_string(WavCodec::kMaxSampleRate) + ")");
  if (f.blockAlign != f.channels * 2)
    Fail(name, "block size " + std::to_string(f.blockAlign) + " does not match " + std::to_string(f.channels) +
                   " channel(s) of 16 bits");
  return f;
}

}  // namespace

WavData WavCodec::Decode(std::span<const std::uint8_t> bytes, std::string_view sourceName) {
  const std::size_t size = bytes.size();
  const std::uint8_t* base = bytes.data();
  if (size < 12) Fail(sourceName, "truncated: " + std::to_string(size) + " bytes is shorter than a WAV header");
  if (std::memcmp(base, "RIFF", 4) != 0) Fail(sourceName, "not a WAV file (no RIFF header)");
  if (std::memcmp(base + 8, "WAVE", 4) != 0) Fail(sourceName, "not a WAV file (RIFF form is not WAVE)");

  // Chunks are walked up to the end of the bytes we have; the RIFF size is often wrong in
  // files from streaming writers, so it is not trusted.
  std::optional<Format> format;
  std::size_t pos = 12;
  // When a last odd-sized chunk lacks its pad byte, `pos` ends one past `size`; the less-than test
  // stops there, before `size - pos` could wrap around.
  while (pos < size) {
    if (size - pos < 8) Fail(sourceName, "truncated: chunk header at byte " + std::to_string(pos) + " is cut off");
    const std::uint8_t* chunk = base + pos;
    const std::string tag(reinterpret_cast<const char*>(chunk), 4);
    const std::uint32_t chunkSize = ReadU32(chunk + 4);
    const std::size_t bodyStart = pos + 8;
    // Compares against the bytes left instead of adding to the position, so a huge declared size
    // cannot overflow. The header check above guarantees that `bodyStart` is at most `size`.
    if (chunkSize > size - bodyStart)
      Fail(sourceName, "truncated: chunk '" + tag + "' declares " + std::to_string(chunkSize) + " bytes but only " +
                           std::to_string(size - bodyStart) + " remain");
    const std::uint8_t* body = base + bodyStart;
    if (tag == "fmt ") {
      // If there are several format chunks, the last one before the data applies.
      format = ParseFormat(body, chunkSize, sourceName);
    } else if (tag == "data") {
      if (!format) Fail(sourceName, "the data chunk comes before any format chunk");
      const std::size_t frameBytes = static_cast<std::size_t>(format->blockAlign);
      // ParseFormat has ensured that the divisor is not zero. A stereo chunk of 10 bytes fails
      // here, because its frames take 4 bytes each.
      if (chunkSize % frameBytes != 0)
        Fail(sourceName, "data chunk of " + std::to_string(chunkSize) + " bytes is not a whole number of " +
                             std::to_string(frameBytes) + "-byte frames");
      WavData data;
      data.sampleRate = format->sampleRate;
      data.channels = format->channels;
      data.samples.resize(chunkSize / 2);
      // The cast restores the sign: bytes FF FF read as 65535 and become -1.
      for (std::size_t i = 0; i < data.samples.size(); ++i)
        data.samples[i] = static_cast<std::int16_t>(ReadU16(body + 2 * i));
      return data;
    }
    // Chunks are padded to an even length; a missing pad byte at the very end is tolerated.
    pos = bodyStart + chunkSize + (chunkSize & 1u);
  }
  // Reached only when the walk met no data chunk, so these two errors tell which chunk was absent.
  if (!format) Fail(sourceName, "no format chunk");
  Fail(sourceName, "no data chunk");
}

std::vector<std::uint8_t> WavCodec::Encode(const WavData& data) {
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(data.samples.size() * 2);
  std::vector<std::uint8_t> out;
  out.reserve(44 + dataBytes);
  WriteTag(out, "RIFF");
  // Counts everything after this field: 4 bytes of form tag, 24 of format chunk, 8 of data header,
  // then the samples. 100 samples take 200 bytes, so 236 is written and the whole output is 244
  // bytes.
  WriteU32(out, 36 + dataBytes);
  WriteTag(out, "WAVE");
  WriteTag(out, "fmt ");
  WriteU32(out, 16);
  WriteU16(out, kFormatPcm);
  WriteU16(out, static_cast<std::uint16_t>(data.channels));
  WriteU32(out, static_cast<std::uint32_t>(data.sampleRate));
  // Bytes per second: 48000 Hz stereo gives 192000.
  WriteU32(out, static_cast<std::uint32_t>(data.sampleRate * data.channels * 2));
  // Must equal two bytes per channel, or ParseFormat would refuse the file when it is read back.
  WriteU16(out, static_cast<std::uint16_t>(data.channels * 2));
  WriteU16(out, 16);
  WriteTag(out, "data");
  // Two bytes per sample keep this size even, so no pad byte has to follow the data.
  WriteU32(out, dataBytes);
  for (std::int16_t s : data.samples) WriteU16(out, static_cast<std::uint16_t>(s));
  return out;
}

}  // namespace engine
