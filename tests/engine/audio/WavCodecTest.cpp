/*
 * Assembles WAV files byte by byte and checks what the decoder makes of them: format and samples
 * for good files, the error text for bad ones. The Put helpers append to a growing byte vector,
 * and SimpleWav runs a format and a data chunk through PutChunk and Riff, so a test can spoil one
 * field or chunk and leave the rest valid. ErrorOf turns a rejected file into its message. Some
 * tests go through AudioClip instead, to check the name, the scaling to float and the way back to
 * PCM.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioError.h"
#include "engine/audio/WavCodec.h"

namespace engine {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Low byte first, as RIFF numbers are little-endian: 0x1234 is stored as 34 12.
void PutU16(Bytes& b, std::uint16_t v) {
  b.push_back(static_cast<std::uint8_t>(v & 0xFF));
  b.push_back(static_cast<std::uint8_t>(v >> 8));
}
void PutU32(Bytes& b, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void PutTag(Bytes& b, const char* tag) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(tag[i]));
}
// The size field counts the body alone; the pad byte after an odd body is left out of it. A 5-byte
// body states size 5 but takes 8 + 5 + 1 = 14 bytes.
void PutChunk(Bytes& b, const char* tag, const Bytes& body) {
  PutTag(b, tag);
  PutU32(b, static_cast<std::uint32_t>(body.size()));
  b.insert(b.end(), body.begin(), body.end());
  if (body.size() % 2) b.push_back(0);
}

struct FmtSpec {
  std::uint16_t tag = 1;
  std::uint16_t channels = 1;
  std::uint32_t rate = 22050;
  std::uint16_t bits = 16;
  int blockAlign = -1;  // -1: channels * bits / 8
};

Bytes FmtBody(const FmtSpec& f) {
  Bytes b;
  // Zero or more is written as given, so a test can state a block size that contradicts the other
  // fields. The defaults give 1 * 16 / 8 = 2 bytes per frame and a byte rate of 22050 * 2 = 44100.
  const auto align = static_cast<std::uint16_t>(f.blockAlign >= 0 ? f.blockAlign : f.channels * f.bits / 8);
  PutU16(b, f.tag);
  PutU16(b, f.channels);
  PutU32(b, f.rate);
  PutU32(b, f.rate * align);
  PutU16(b, align);
  PutU16(b, f.bits);
  return b;
}

// RIFF/WAVE around the given chunks (each already framed).
Bytes Riff(const Bytes& chunks) {
  Bytes b;
  PutTag(b, "RIFF");
  // Counts the WAVE tag and the chunks but not the 8 bytes up to here: a 60-byte file states 52.
  PutU32(b, static_cast<std::uint32_t>(4 + chunks.size()));
  PutTag(b, "WAVE");
  b.insert(b.end(), chunks.begin(), chunks.end());
  return b;
}

Bytes Samples16(std::initializer_list<std::int16_t> values) {
  Bytes b;
  for (std::int16_t v : values) PutU16(b, static_cast<std::uint16_t>(v));
  return b;
}

Bytes SimpleWav(const FmtSpec& f, const Bytes& data) {
  Bytes chunks;
  PutChunk(chunks, "fmt ", FmtBody(f));
  PutChunk(chunks, "data", data);
  return Riff(chunks);
}

// Catches AudioError alone, so a decoder that throws another type fails the calling test.
std::string ErrorOf(const Bytes& bytes, const std::string& name = "sample.wav") {
  try {
    WavCodec::Decode(bytes, name);
  } catch (const AudioError& e) {
    return e.what();
  }
  return "";
}

TEST(WavCodec, EncodeDecodeRoundTripsMonoAndStereoAtCommonRates) {
  for (int rate : {8000, 11025, 22050, 44100, 48000, 96000}) {
    for (int channels : {1, 2}) {
      WavData data;
      data.sampleRate = rate;
      data.channels = channels;
      // Steps of 977 spread the samples over the 16-bit range. Mono ends at 28783; in stereo,
      // sample 68 comes to 33668 and the cast wraps it to -31868.
      for (int i = 0; i < 64 * channels; ++i) data.samples.push_back(static_cast<std::int16_t>(i * 977 - 32768));
      const Bytes bytes = WavCodec::Encode(data);
      // 12 bytes of RIFF header, 24 of format chunk and 8 of data chunk header precede the
      // samples.
      ASSERT_EQ(bytes.size(), 44 + data.samples.size() * 2);
      const WavData back = WavCodec::Decode(bytes, "round trip");
      EXPECT_EQ(back.sampleRate, rate);
      EXPECT_EQ(back.channels, channels);
      EXPECT_EQ(back.samples, data.samples);
      EXPECT_EQ(back.Frames(), 64u);
    }
  }
}

TEST(WavCodec, ClipFromBytesKeepsNameRateAndScaledSamples) {
  const Bytes bytes = SimpleWav({.channels = 2, .rate = 44100}, Samples16({16384, -16384, 32767, -32768}));
  const AudioClipPtr clip = AudioClip::LoadWav("项目合格", bytes);
  EXPECT_EQ(clip->Name(), "项目合格");
  EXPECT_EQ(clip->SampleRate(), 44100);
  EXPECT_EQ(clip->Channels(), 2);
  EXPECT_EQ(clip->Frames(), 2u);
  EXPECT_DOUBLE_EQ(clip->Length(), 2.0 / 44100.0);
  // Samples are divided by 32768, so 16384 becomes 0.5 and -32768 exactly -1.
  EXPECT_FLOAT_EQ(clip->Sample(0, 0), 0.5f);
  EXPECT_FLOAT_EQ(clip->Sample(0, 1), -0.5f);
  EXPECT_FLOAT_EQ(clip->Sample(1, 1), -1.0f);
  // And back to the same PCM.
  const WavData pcm = clip->ToWavData();
  EXPECT_EQ(pcm.samples, (std::vector<std::int16_t>{16384, -16384, 32767, -32768}));
}

TEST(WavCodec, SkipsOtherChunksWithOddSizesAndReadsExtensiblePcm) {
  Bytes chunks;
  // A reader that did not skip the pad byte would look for the next tag one byte too early and
  // lose the format chunk.
  PutChunk(chunks, "LIST", Bytes{'I', 'N', 'F', 'O', 'x'});  // odd size, padded
  PutChunk(chunks, "fmt ", FmtBody({.channels = 1, .rate = 16000}));
  PutChunk(chunks, "fact", Bytes{1, 0, 0, 0});
  PutChunk(chunks, "data", Samples16({100, 200, 300}));
  const WavData data = WavCodec::Decode(Riff(chunks), "chunks");
  EXPECT_EQ(data.sampleRate, 16000);
  EXPECT_EQ(data.samples, (std::vector<std::int16_t>{100, 200, 300}));

  // WAVE_FORMAT_EXTENSIBLE whose sub-format is PCM.
  Bytes fmt = FmtBody({.tag = 0xFFFE, .channels = 2, .rate = 48000});
  PutU16(fmt, 22);    // extension size
  PutU16(fmt, 16);    // valid bits
  PutU32(fmt, 3);     // channel mask
  PutU16(fmt, 1);     // sub-format: PCM ...
  // The 16 basic bytes and the 10 appended above make 26; 14 zeros fill the chunk up to the 40
  // bytes of the extensible layout.
  fmt.resize(40, 0);  // ... rest of the identifier
  Bytes ext;
  PutChunk(ext, "fmt ", fmt);
  PutChunk(ext, "data", Samples16({1, 2}));
  const WavData extensible = WavCodec::Decode(Riff(ext), "extensible");
  EXPECT_EQ(extensible.channels, 2);
  EXPECT_EQ(extensible.Frames(), 1u);
}

TEST(WavCodec, TruncatedFilesAreRejectedWithTheNameAndWhere) {
  const Bytes good = SimpleWav({}, Samples16({1, 2, 3, 4, 5, 6, 7, 8}));
  ASSERT_NO_THROW(WavCodec::Decode(good, "good"));
  // The whole file has 60 bytes. The cuts leave nothing, end after the RIFF tag, inside the WAVE
  // tag, before the format size, inside the format body, before the data size, and twice inside
  // the samples. Cutting 6 bytes still leaves five whole samples, so only the stated chunk size
  // shows the loss.
  for (std::size_t cut : {std::size_t{0}, std::size_t{4}, std::size_t{11}, std::size_t{16}, std::size_t{30},
                          std::size_t{40}, good.size() - 1, good.size() - 6}) {
    const Bytes truncated(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(cut));
    const std::string error = ErrorOf(truncated, "clips/短.wav");
    SCOPED_TRACE("cut at " + std::to_string(cut) + ": " + error);
    EXPECT_NE(error.find("clips/短.wav: "), std::string::npos);
    EXPECT_NE(error.find("truncated"), std::string::npos);
  }
}

TEST(WavCodec, WrongFormatsAreRejectedWithAClearReason) {
  const Bytes data = Samples16({1, 2, 3, 4});
  Bytes notRiff = SimpleWav({}, data);
  std::memcpy(notRiff.data(), "RIFX", 4);
  Bytes notWave = SimpleWav({}, data);
  std::memcpy(notWave.data() + 8, "AVI ", 4);
  Bytes noData;
  PutChunk(noData, "fmt ", FmtBody({}));
  Bytes noFmt;
  // Neither format nor data is present here, and the missing format is the one that must be
  // reported.
  PutChunk(noFmt, "LIST", Bytes{1, 2});
  Bytes dataFirst;
  PutChunk(dataFirst, "data", data);
  PutChunk(dataFirst, "fmt ", FmtBody({}));
  Bytes shortFmt;
  // Holds the encoding and channel count, then ends before the sample rate.
  PutChunk(shortFmt, "fmt ", Bytes{1, 0, 1, 0});
  PutChunk(shortFmt, "data", data);

  struct Case {
    const char* what;
    Bytes bytes;
    const char* reason;
  };
  // Apart from the named fault the fields agree with each other, so the expected reason is the one
  // reported. The 6 zero bytes, for example, are two whole 24-bit mono frames or one 3-channel
  // frame, while three 16-bit samples are one and a half stereo frames.
  const std::vector<Case> cases = {
      {"not RIFF", notRiff, "no RIFF header"},
      {"not WAVE", notWave, "not WAVE"},
      {"float samples", SimpleWav({.tag = 3, .bits = 32}, data), "floating-point"},
      {"compressed", SimpleWav({.tag = 2}, data), "unsupported encoding 2"},
      {"8-bit", SimpleWav({.bits = 8}, data), "8-bit samples"},
      {"24-bit", SimpleWav({.bits = 24}, Bytes(6, 0)), "24-bit samples"},
      {"3 channels", SimpleWav({.channels = 3}, Bytes(6, 0)), "3 channels"},
      {"rate 0", SimpleWav({.rate = 0}, data), "sample rate 0 Hz"},
      {"rate too high", SimpleWav({.rate = 400000}, data), "out of range"},
      {"bad block size", SimpleWav({.blockAlign = 3}, data), "block size 3"},
      {"partial frame", SimpleWav({.channels = 2}, Samples16({1, 2, 3})), "whole number"},
      {"no data chunk", Riff(noData), "no data chunk"},
      {"no format chunk", Riff(noFmt), "no format chunk"},
      {"data before format", Riff(dataFirst), "before any format"},
      {"short format chunk", Riff(shortFmt), "too short"},
  };
  for (const Case& c : cases) {
    const std::string error = ErrorOf(c.bytes, "bad.wav");
    SCOPED_TRACE(std::string(c.what) + ": " + error);
    // Searching backwards from position 0 can match only at the start, so the message must begin
    // with the file name.
    EXPECT_EQ(error.rfind("bad.wav: ", 0), 0u);
    EXPECT_NE(error.find(c.reason), std::string::npos);
  }
}

TEST(WavCodec, MissingFileNamesThePath) {
  try {
    AudioClip::LoadWavFile("/nonexistent/clip.wav");
    FAIL() << "no error";
  } catch (const AudioError& e) {
    EXPECT_NE(std::string(e.what()).find("/nonexistent/clip.wav"), std::string::npos);
  }
}

}  // namespace
}  // namespace engine
