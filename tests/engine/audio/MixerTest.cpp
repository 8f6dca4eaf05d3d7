#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/audio/Mixer.h"
#include "engine/audio/NullAudioDevice.h"
#include "tests/engine/audio/AudioTestClips.h"

namespace engine {
namespace {

constexpr double kFrame = 1.0 / 60.0;  // s

class NullMixer : public ::testing::Test {
 protected:
  NullMixer() {
    auto device = std::make_unique<NullAudioDevice>(48000);
    null = device.get();
    mixer = std::make_unique<Mixer>(std::move(device));
  }

  void Run(int frames, double dt = kFrame) {
    for (int i = 0; i < frames; ++i) mixer->Update(dt);
  }
  const std::vector<float>& Block() const { return null->LastBlock(); }
  // The last output frame of the last update (gains have settled by then).
  float LastLeft() const { return Block()[Block().size() - 2]; }
  float LastRight() const { return Block().back(); }

  NullAudioDevice* null = nullptr;  // owned by the mixer
  std::unique_ptr<Mixer> mixer;
};

TEST_F(NullMixer, MixesSourcesByTheirVolumesAndTheMasterVolume) {
  AudioSourcePtr a = mixer->CreateSource();
  AudioSourcePtr b = mixer->CreateSource();
  a->SetClip(testclips::Constant(0.5f, 1.0));
  b->SetClip(testclips::Constant(0.25f, 1.0));
  a->SetVolume(0.5f);
  a->Play();
  b->Play();
  Run(1);
  ASSERT_EQ(Block().size(), 800u * 2);                  // 1/60 s at 48 kHz, stereo
  for (float s : Block()) ASSERT_NEAR(s, 0.5f, 1e-6f);  // 0.5 * 0.5 + 0.25

  b->SetVolume(0.0f);
  Run(2);
  EXPECT_NEAR(LastLeft(), 0.25f, 1e-6f);
  mixer->SetMasterVolume(0.5f);
  Run(2);
  EXPECT_NEAR(LastLeft(), 0.125f, 1e-6f);
  EXPECT_NEAR(LastRight(), 0.125f, 1e-6f);

  // Volume is a 0..1 control.
  a->SetVolume(3.0f);
  EXPECT_FLOAT_EQ(a->Volume(), 1.0f);
}

TEST_F(NullMixer, StereoClipsKeepTheirChannelsIn2D) {
  std::vector<float> samples;
  for (int i = 0; i < 4800; ++i) samples.insert(samples.end(), {0.4f, -0.2f});
  AudioSourcePtr s = mixer->CreateSource();
  s->SetClip(AudioClip::FromSamples("stereo", 48000, 2, samples));
  s->Play();
  Run(1);
  EXPECT_NEAR(Block()[0], 0.4f, 1e-6f);
  EXPECT_NEAR(Block()[1], -0.2f, 1e-6f);
}

// Clip rate and pitch together decide how fast a clip is read; the end, the reported time and
// the interpolated samples must all agree with that speed.
TEST_F(NullMixer, ResamplesToTheDeviceRateAndAppliesPitch) {
  struct Case {
    int clipRate;
    float pitch;
    int framesToEnd;  // updates of 1/60 s until a 1 s clip has finished
  };
  for (const Case c : {Case{48000, 1.0f, 60}, Case{24000, 1.0f, 60}, Case{44100, 1.0f, 60}, Case{22050, 1.0f, 60},
                       Case{48000, 2.0f, 30}, Case{22050, 0.5f, 120}, Case{44100, 1.5f, 40}}) {
    SCOPED_TRACE("clip " + std::to_string(c.clipRate) + " Hz, pitch " + std::to_string(c.pitch));
    AudioSourcePtr s = mixer->CreateSource();
    s->SetClip(testclips::Ramp(1.0, c.clipRate));
    s->SetPitch(c.pitch);
    s->Play();
    Run(1);
    // Output sample k reads the clip at k * clipRate * pitch / 48000 frames.
    const double step = c.clipRate * c.pitch / 48000.0;
    for (int k : {0, 1, 2, 3, 101, 799}) {
      const double expected = k * step / c.clipRate;  // the ramp's value there
      EXPECT_NEAR(Block()[2 * static_cast<std::size_t>(k)], expected, 1e-5) << "output frame " << k;
    }
    // The reported time is clip seconds played.
    EXPECT_NEAR(s->Time(), kFrame * c.pitch, 1e-4);
    Run(c.framesToEnd - 2);
    EXPECT_TRUE(s->IsPlaying());
    EXPECT_NEAR(s->Time(), (c.framesToEnd - 1) * kFrame * c.pitch, 1e-4);
    Run(1);
    EXPECT_FALSE(s->IsPlaying());
  }
}

// Whatever precision the frame loop's time step has, a clip's end falls on game time.
TEST_F(NullMixer, ANonLoopingClipStopsAtItsEndOfAdvancedTime) {
  struct Case {
    double dt;
    int updatesFor2s;
  };
  for (const Case c : {Case{kFrame, 120}, Case{static_cast<double>(1.0f / 60.0f), 120}, Case{kFrame - 1e-9, 120},
                       Case{1.0 / 30.0, 60}, Case{0.02, 100}}) {
    SCOPED_TRACE("dt " + std::to_string(c.dt));
    AudioSourcePtr s = mixer->CreateSource();
    s->SetClip(testclips::Constant(0.5f, 2.0, 22050));
    s->Play();
    EXPECT_TRUE(s->IsPlaying());  // at once, before any update
    Run(c.updatesFor2s - 1, c.dt);
    EXPECT_TRUE(s->IsPlaying());
    EXPECT_GT(s->Time(), 1.9f);
    EXPECT_NEAR(LastLeft(), 0.5f, 1e-6f);
    Run(1, c.dt);
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_FLOAT_EQ(s->Time(), 0.0f);
    Run(1, c.dt);
    for (float v : Block()) ASSERT_EQ(v, 0.0f);
    s.reset();
    Run(1);
  }
}

TEST_F(NullMixer, ALoopingClipWrapsAndKeepsPlaying) {
  AudioSourcePtr s = mixer->CreateSource();
  s->SetClip(testclips::Ramp(0.5));
  s->SetLoop(true);
  s->Play();
  Run(135);  // 2.25 s
  EXPECT_TRUE(s->IsPlaying());
  EXPECT_NEAR(s->Time(), 0.25f, 1e-4f);
  // The ramp restarts at each wrap: the output climbs back from zero.
  EXPECT_NEAR(LastLeft(), 0.5f - 1.0f / 24000.0f, 1e-4f);

  // Ending the loop lets the clip run out at its next end.
  s->SetLoop(false);
  Run(14);
  EXPECT_TRUE(s->IsPlaying());
  Run(1);
  EXPECT_FALSE(s->IsPlaying());
}

// A silent voice adds nothing to the mix but still plays on time: it loops and ends as a loud one.
TEST_F(NullMixer, ASilentClipLoopsAndEndsOnTimeAndAddsNothing) {
  AudioSourcePtr quiet = mixer->CreateSource();
  quiet->SetClip(testclips::Ramp(0.5));
  quiet->SetLoop(true);
  quiet->SetVolume(0.0f);
  AudioSourcePtr loud = mixer->CreateSource();
  loud->SetClip(testclips::Ramp(0.5));
  loud->SetLoop(true);
  quiet->Play();
  loud->Play();
  Run(135);  // 2.25 s
  EXPECT_EQ(quiet->Time(), loud->Time());
  const std::vector<float> both = Block();
  quiet->SetLoop(false);
  loud->SetLoop(false);
  Run(14);
  EXPECT_TRUE(quiet->IsPlaying());
  Run(1);
  EXPECT_FALSE(quiet->IsPlaying());
  EXPECT_FALSE(loud->IsPlaying());

  loud->Stop();
  AudioSourcePtr alone = mixer->CreateSource();
  alone->SetClip(testclips::Ramp(0.5));
  alone->SetLoop(true);
  alone->Play();
  Run(135);
  EXPECT_EQ(Block(), both) << "the silent voice changed the mix";
}

TEST_F(NullMixer, PauseHoldsThePositionStopRewindsAndPlayRestarts) {
  AudioSourcePtr s = mixer->CreateSource();
  s->SetClip(testclips::Constant(0.5f, 2.0));
  s->Play();
  Run(30);
  EXPECT_NEAR(s->Time(), 0.5f, 1e-4f);

  s->Pause();
  EXPECT_FALSE(s->IsPlaying());
  EXPECT_TRUE(s->IsPaused());
  Run(30);
  EXPECT_NEAR(s->Time(), 0.5f, 1e-4f);
  for (float v : Block()) ASSERT_EQ(v, 0.0f);

  s->UnPause();
  Run(30);
  EXPECT_TRUE(s->IsPlaying());
  EXPECT_NEAR(s->Time(), 1.0f, 1e-4f);

  // Play while playing starts over; the old position reported by the device is not taken back.
  s->Play();
  EXPECT_FLOAT_EQ(s->Time(), 0.0f);
  Run(6);
  EXPECT_NEAR(s->Time(), 0.1f, 1e-4f);

  s->Stop();
  EXPECT_FALSE(s->IsPlaying());
  Run(1);
  EXPECT_FLOAT_EQ(s->Time(), 0.0f);
  for (float v : Block()) ASSERT_EQ(v, 0.0f);

  // A seek moves the end closer.
  s->Play();
  s->SetTime(1.5f);
  Run(29);
  EXPECT_TRUE(s->IsPlaying());
  Run(1);
  EXPECT_FALSE(s->IsPlaying());
}

TEST_F(NullMixer, ChangingTheClipStopsAndASourceWithoutAClipNeverPlays) {
  AudioSourcePtr s = mixer->CreateSource();
  s->Play();
  EXPECT_FALSE(s->IsPlaying());

  const AudioClipPtr run = testclips::Constant(0.5f, 1.0, 48000, 1, "car_run");
  s->SetClip(run);
  s->Play();
  Run(10);
  s->SetClip(run);  // the same clip: nothing changes
  EXPECT_TRUE(s->IsPlaying());
  s->SetClip(testclips::Constant(0.2f, 1.0, 48000, 1, "car_idle"));
  EXPECT_FALSE(s->IsPlaying());
  EXPECT_EQ(s->Clip()->Name(), "car_idle");
  s->Play();
  Run(1);
  EXPECT_NEAR(LastLeft(), 0.2f, 1e-6f);
}

TEST_F(NullMixer, ASourceNobodyHoldsFallsSilent) {
  AudioSourcePtr keep = mixer->CreateSource();
  AudioSourcePtr drop = mixer->CreateSource();
  keep->SetClip(testclips::Constant(0.1f, 1.0));
  drop->SetClip(testclips::Constant(0.3f, 1.0));
  keep->Play();
  drop->Play();
  Run(1);
  EXPECT_NEAR(LastLeft(), 0.4f, 1e-6f);
  drop.reset();
  Run(1);
  EXPECT_EQ(mixer->SourceCount(), 1u);
  EXPECT_NEAR(LastLeft(), 0.1f, 1e-6f);
}

TEST_F(NullMixer, FrameTimeIsTurnedIntoWholeSamplesWithoutDrift) {
  Run(60, static_cast<double>(1.0f / 60.0f));  // a hair over 1/60 s
  EXPECT_EQ(null->RenderedFrames(), 48000u);
  Run(60, kFrame - 1e-9);  // a hair under
  EXPECT_EQ(null->RenderedFrames(), 96000u);
  Run(7, 0.013);
  EXPECT_EQ(null->RenderedFrames(), 96000u + static_cast<std::uint64_t>(std::llround(7 * 0.013 * 48000)));
}

}  // namespace
}  // namespace engine
