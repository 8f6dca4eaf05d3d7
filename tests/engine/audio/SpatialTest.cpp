#include <gtest/gtest.h>

#include "engine/audio/Mixer.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/audio/Spatializer.h"
#include "tests/engine/audio/AudioTestClips.h"

namespace engine {
namespace {

TEST(Spatializer, RolloffCurves) {
  struct Case {
    AudioRolloff rolloff;
    float distance, minDistance, maxDistance;
    float gain;
  };
  const Case cases[] = {
      {AudioRolloff::Logarithmic, 0.5f, 1.0f, 10.0f, 1.0f},   // inside the minimum distance
      {AudioRolloff::Logarithmic, 4.0f, 1.0f, 10.0f, 0.25f},  // min / d
      {AudioRolloff::Logarithmic, 10.0f, 2.0f, 10.0f, 0.2f},
      {AudioRolloff::Logarithmic, 50.0f, 1.0f, 10.0f, 0.1f},  // held beyond the maximum
      {AudioRolloff::Linear, 1.0f, 1.0f, 11.0f, 1.0f},
      {AudioRolloff::Linear, 6.0f, 1.0f, 11.0f, 0.5f},
      {AudioRolloff::Linear, 11.0f, 1.0f, 11.0f, 0.0f},
      {AudioRolloff::Linear, 30.0f, 1.0f, 11.0f, 0.0f},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(RolloffGain(c.rolloff, c.distance, c.minDistance, c.maxDistance), c.gain, 1e-6f)
        << "distance " << c.distance;
}

class SpatialMixer : public ::testing::Test {
 protected:
  SpatialMixer() {
    auto device = std::make_unique<NullAudioDevice>(48000);
    null = device.get();
    mixer = std::make_unique<Mixer>(std::move(device));
    source = mixer->CreateSource();
    source->SetClip(testclips::Constant(0.8f, 5.0));
    source->SetLoop(true);
    source->SetSpatialBlend(1.0f);
    source->Play();
  }
  // Output gains once any ramp has settled.
  std::pair<float, float> Heard() {
    mixer->Update(1.0 / 60.0);
    mixer->Update(1.0 / 60.0);
    const auto& b = null->LastBlock();
    return {b[b.size() - 2] / 0.8f, b.back() / 0.8f};
  }

  NullAudioDevice* null = nullptr;
  std::unique_ptr<Mixer> mixer;
  AudioSourcePtr source;
};

TEST_F(SpatialMixer, ASourceFadesWithItsDistanceFromTheListener) {
  source->SetPosition({10.0f, 0.0f, 4.0f});
  mixer->SetListener({{10.0f, 0.0f, 0.0f}, QuatIdentity()});  // straight ahead, 4 m
  auto [left, right] = Heard();
  EXPECT_NEAR(left, 0.25f, 1e-5f);
  EXPECT_NEAR(right, 0.25f, 1e-5f);

  mixer->SetListener({{10.0f, 0.0f, 2.0f}, QuatIdentity()});  // the listener moves closer
  std::tie(left, right) = Heard();
  EXPECT_NEAR(left, 0.5f, 1e-5f);

  source->SetRolloff(AudioRolloff::Linear);
  source->SetMinDistance(1.0f);
  source->SetMaxDistance(3.0f);
  std::tie(left, right) = Heard();
  EXPECT_NEAR(left, 0.5f, 1e-5f);  // halfway from 1 m to 3 m
  source->SetPosition({10.0f, 0.0f, 8.0f});
  std::tie(left, right) = Heard();
  EXPECT_NEAR(left, 0.0f, 1e-6f);  // out of range
}

TEST_F(SpatialMixer, TheSideFollowsTheListenersFacing) {
  mixer->SetListener({{0.0f, 0.0f, 0.0f}, QuatIdentity()});
  source->SetPosition({1.0f, 0.0f, 0.0f});  // +x: to the right of a listener facing +z
  auto [left, right] = Heard();
  EXPECT_NEAR(right, 1.0f, 1e-5f);
  EXPECT_NEAR(left, 1.0f - kFarEarCut, 1e-5f);

  // Turned 90 degrees to the right the listener faces +x: the source is ahead, and a source
  // at +z is now on the left.
  mixer->SetListener({{0.0f, 0.0f, 0.0f}, EulerToQuat({0.0f, 90.0f, 0.0f})});
  std::tie(left, right) = Heard();
  EXPECT_NEAR(left, right, 1e-5f);
  source->SetPosition({0.0f, 0.0f, 1.0f});
  std::tie(left, right) = Heard();
  EXPECT_NEAR(left, 1.0f, 1e-5f);
  EXPECT_NEAR(right, 1.0f - kFarEarCut, 1e-5f);
}

TEST_F(SpatialMixer, SpatialBlendMovesBetweenFlatAndPlaced) {
  mixer->SetListener({{0.0f, 0.0f, 0.0f}, QuatIdentity()});
  source->SetPosition({0.0f, 0.0f, 4.0f});  // 3D gain 0.25
  source->SetSpatialBlend(0.0f);
  EXPECT_NEAR(Heard().first, 1.0f, 1e-5f);  // 2D ignores the position
  source->SetSpatialBlend(0.5f);
  EXPECT_NEAR(Heard().first, 0.625f, 1e-5f);
  source->SetVolume(0.5f);
  EXPECT_NEAR(Heard().first, 0.3125f, 1e-5f);
  EXPECT_NEAR(mixer->GainOf(*source).left, 0.3125f, 1e-6f);
}

}  // namespace
}  // namespace engine
