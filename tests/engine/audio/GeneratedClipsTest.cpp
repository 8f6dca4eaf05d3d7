/*
 * Checks the generated sound clips on disk rather than the code that makes them, so the clips must
 * be built before these tests run. A JSON index maps each clip name to a WAV file; the fixture
 * reads it anew for every test and loads clips through it. The tests compare that index with the
 * prompt list in the source tree, with the expected shape of each synthesised sound and with the
 * files in the folder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/audio/AudioClip.h"
#include "tools/soundgen/SoundDesigns.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The environment variable wins over the built-in data folder. With "/b/data" the path
// "/b/data/../content-gen/clips" becomes "/b/content-gen/clips", worked out on the text alone.
fs::path ClipsDir() {
  const char* data = std::getenv("ROADTEST_TEST_DATA");
  // Lexically: the data folder itself may not exist yet when only the clips are built.
  return (fs::path(data ? data : ROADTEST_DATA_DIR) / ".." / "content-gen" / "clips").lexically_normal();
}

nlohmann::json ReadJson(const fs::path& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot open " + path.string());
  return nlohmann::json::parse(in);
}

float Peak(const AudioClip& clip) {
  float peak = 0.0f;
  for (float s : clip.Samples()) peak = std::max(peak, std::fabs(s));
  return peak;
}

// A loop must not jump where its end meets its start: the step across the seam is no larger
// than the largest step inside the clip.
void ExpectSeamless(const AudioClip& clip) {
  // Each channel is judged by its own steps. Samples 0, 0.25, 0.5, 0.75 have a largest step of
  // 0.25 but a seam of 0.75 and fail; 0, 0.5, 0, -0.5 have 0.5 for both and pass.
  for (int c = 0; c < clip.Channels(); ++c) {
    float largest = 0.0f;
    for (std::size_t i = 1; i < clip.Frames(); ++i)
      largest = std::max(largest, std::fabs(clip.Sample(i, c) - clip.Sample(i - 1, c)));
    const float seam = std::fabs(clip.Sample(0, c) - clip.Sample(clip.Frames() - 1, c));
    EXPECT_LE(seam, largest) << clip.Name() << " channel " << c;
  }
}

class GeneratedClips : public ::testing::Test {
 protected:
  void SetUp() override {
    index = ReadJson(ClipsDir() / "clips.json");
    ASSERT_TRUE(index.is_object());
  }
  AudioClipPtr Load(const std::string& name) {
    // Tested first because operator[] on a non-const JSON object would insert the missing name.
    // The null result lets the calling test report which clip is absent.
    if (!index.contains(name)) return nullptr;
    const std::string file = index[name].get<std::string>();
    return AudioClip::LoadWavFile(ClipsDir() / fs::u8path(file));
  }
  nlohmann::json index;
};

TEST_F(GeneratedClips, EveryPromptIsSpokenUnderItsOwnText) {
  const nlohmann::json prompts = ReadJson(fs::path(ROADTEST_SOURCE_DIR) / "content" / "sounds" / "prompts.json");
  // An empty list would let the loop below pass without checking a single clip.
  ASSERT_FALSE(prompts["prompts"].empty());
  for (const nlohmann::json& entry : prompts["prompts"]) {
    const std::string text = entry["text"].get<std::string>();
    SCOPED_TRACE(text);
    const AudioClipPtr clip = Load(text);
    ASSERT_NE(clip, nullptr) << "missing from clips.json";
    EXPECT_EQ(clip->Name(), text);  // the file is named by the prompt's text
    EXPECT_EQ(clip->Channels(), 1);
    EXPECT_GT(clip->Length(), 0.3);
    EXPECT_LT(clip->Length(), 6.0);
    // A clip of the right length could still be silent or nearly so; the peak rules that out.
    EXPECT_GT(Peak(*clip), 0.5f);
  }
  // The prompts the judge and the scene flow play by name, among them.
  for (const char* name : {"开始考试，请起步", "考试不合格", "项目合格", "开始倒车入库", "直线行驶"})
    EXPECT_TRUE(index.contains(name)) << name;
}

TEST_F(GeneratedClips, SynthesisedClipsHaveTheirShapes) {
  struct Case {
    const char* name;
    double seconds;  // 0: only "short"
    int channels;
    bool loops;
  };
  // The loop flag asks for the seam check. The turn tick has a fixed length but is not held to it.
  const Case cases[] = {
      {soundgen::kHomeMusic, 8.0, 2, true},  {soundgen::kTestMusic, 10.0, 2, true},
      {soundgen::kEngineRun, 1.0, 1, true},  {soundgen::kEngineIdle, 1.0, 1, true},
      {soundgen::kTurnTick, 1.0, 1, false},  {soundgen::kHitThud, 0.0, 1, false},
      {soundgen::kHitCrunch, 0.0, 1, false}, {soundgen::kHitDebris, 0.0, 1, false},
      {soundgen::kTipChime, 0.0, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const AudioClipPtr clip = Load(c.name);
    ASSERT_NE(clip, nullptr) << "missing from clips.json";
    EXPECT_EQ(clip->Channels(), c.channels);
    if (c.seconds > 0.0)
      EXPECT_NEAR(clip->Length(), c.seconds, 1e-3);
    else
      EXPECT_LT(clip->Length(), 1.5);
    EXPECT_GT(Peak(*clip), 0.5f);
    EXPECT_LE(Peak(*clip), 1.0f);
    if (c.loops) ExpectSeamless(*clip);
  }
}

TEST_F(GeneratedClips, TheIndexListsExactlyTheFilesInTheFolder) {
  // Maps each WAV file to whether the index names it. Entries of the index tick files off, and a
  // name without a file stops the test; whatever is still false at the end is a file nobody lists.
  std::map<std::string, bool> files;
  for (const auto& entry : fs::directory_iterator(ClipsDir()))
    if (entry.path().extension() == ".wav") files[entry.path().filename().string()] = false;
  for (const auto& [name, file] : index.items()) {
    ASSERT_TRUE(files.contains(file.get<std::string>())) << name;
    files[file.get<std::string>()] = true;
  }
  for (const auto& [file, listed] : files) EXPECT_TRUE(listed) << file << " is not in clips.json";
}

}  // namespace
}  // namespace engine
