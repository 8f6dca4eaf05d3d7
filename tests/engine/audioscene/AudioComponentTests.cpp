/*
 * Runs audio source components inside a whole App to check that their playback follows the life of
 * their object: waking, moving, being disabled and being destroyed. Clip names are turned into
 * clips by a resolver set on the audio service, which has to be in place before the object tree is
 * placed and its sources wake.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audioscene/AudioSourceComponent.h"
#include "engine/serial/Document.h"

using namespace engine;

namespace {
AudioClipPtr Tone(const char* name, double seconds) {
  std::vector<float> samples(static_cast<std::size_t>(seconds * 8000));
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = 0.25f * static_cast<float>(std::sin(static_cast<double>(i) * 0.3));
  return AudioClip::FromSamples(name, 8000, 1, samples);
}
}  // namespace

TEST(AudioComponents, AuthoredSourcePlaysOnWakeStopsWhenDisabledAndFollowsItsObject) {
  App app;
  RegisterAudioComponents();
  AudioService::SetClipResolver([](const std::string& a) { return a == "engine" ? Tone("engine", 0.5) : nullptr; });
  auto tree = ReadObjectDocumentText(
      R"({"name":"Car","components":[{"type":"AudioSource","clip":"engine","loop":false,"playOnAwake":true,"spatialBlend":1}]})",
      "Car.json");
  Object& car = PlaceTree(std::move(tree));
  auto* src = car.GetComponent<AudioSourceComponent>();
  ASSERT_NE(src->clip(), nullptr);
  EXPECT_TRUE(src->isPlaying());
  car.transform().SetPosition({3, 0, 0});
  // The new position is checked after a frame has run.
  app.RunFrame();
  EXPECT_EQ(src->source().Position(), Vec3(3, 0, 0));
  app.RunFrames(40);  // past the clip's half second
  EXPECT_FALSE(src->isPlaying()) << "the null device keeps time";
  // Looping rules out the clip's own end as the reason for the stop that follows.
  src->SetLoop(true);
  src->Play();
  car.SetActive(false);
  EXPECT_FALSE(src->isPlaying());
  // The resolver is static and would otherwise carry over into later tests.
  AudioService::SetClipResolver(nullptr);
}

TEST(AudioComponents, DestroyedSourcesLeaveTheServiceAndUnknownClipsAreNone) {
  App app;
  Object& o = app.CreateObject("o");
  auto& src = o.AddComponent<AudioSourceComponent>();
  src.clipName = "missing";
  src.Play();
  EXPECT_FALSE(src.isPlaying());
  app.Destroy(o);
  app.RunFrames(2);  // the audio stage must not touch the destroyed source
  EXPECT_EQ(AudioService::Get().mixer().SourceCount(), 0u);
}
