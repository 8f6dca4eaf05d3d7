#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/audio/AudioError.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/audio/OpenAudioDevice.h"
#include "engine/audio/SdlAudioDevice.h"
#include "tests/engine/audio/AudioTestClips.h"

namespace engine {
namespace {

// On SDL's dummy driver the callback is pulled at real-time pace with no sound card, so the
// hand-off between the frame loop and the audio thread is exercised for real.
TEST(SdlAudioDevice, PlaysAClipToItsEndOnTheAudioThread) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  std::unique_ptr<SdlAudioDevice> device;
  try {
    device = SdlAudioDevice::Open();
  } catch (const AudioError& e) {
    GTEST_SKIP() << e.what();
  }
  EXPECT_GT(device->SampleRate(), 0);
  Mixer mixer(std::move(device));
  AudioSourcePtr s = mixer.CreateSource();
  s->SetClip(testclips::Constant(0.5f, 0.1, 22050));
  s->Play();

  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  float furthest = 0.0f;
  while (s->IsPlaying() && Clock::now() - start < std::chrono::seconds(5)) {
    mixer.Update(0.005);
    furthest = std::max(furthest, s->Time());
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_FALSE(s->IsPlaying()) << "the audio thread never finished the clip";
  EXPECT_GT(furthest, 0.0f);
  EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(80));  // paced by playback, not by updates
}

TEST(OpenAudioDevice, HeadlessRunsGetTheNullDevice) {
  const std::unique_ptr<AudioDevice> device = OpenAudioDevice(true);
  EXPECT_NE(dynamic_cast<NullAudioDevice*>(device.get()), nullptr);
}

}  // namespace
}  // namespace engine
