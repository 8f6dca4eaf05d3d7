#pragma once
// One playing voice as the game sees it: a clip with volume, pitch, loop and 2D/3D settings,
// played, paused and stopped from the main thread. Sources are made by the Mixer, which reads
// their settings once a frame and writes back where playback has got to; the play state
// changes at once on a call (Play makes IsPlaying true immediately) and at the end of a clip
// when the mixer's update finds it finished.
#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Spatializer.h"
#include "engine/audio/Voice.h"
#include "engine/core/Math.h"

namespace engine {

class AudioSource {
 public:
  static constexpr float kMaxPitch = 8.0f;

  // Changing the clip stops the source; setting the clip it already has changes nothing.
  void SetClip(AudioClipPtr clip);
  const AudioClipPtr& Clip() const { return clip; }

  void SetVolume(float volume);  // clamped to [0, 1]
  float Volume() const { return volume; }
  void SetPitch(float pitch);  // playback speed factor, clamped to [0, kMaxPitch]
  float Pitch() const { return pitch; }
  void SetLoop(bool loop) { this->loop = loop; }
  bool Loop() const { return loop; }

  // 0: plain 2D (no distance or side); 1: fully placed in the world at Position().
  void SetSpatialBlend(float blend);  // clamped to [0, 1]
  float SpatialBlend() const { return spatial.spatialBlend; }
  void SetPosition(const Vec3& position) { spatial.position = position; }  // world space, metres
  const Vec3& Position() const { return spatial.position; }
  void SetMinDistance(float metres);
  float MinDistance() const { return spatial.minDistance; }
  void SetMaxDistance(float metres);
  float MaxDistance() const { return spatial.maxDistance; }
  void SetRolloff(AudioRolloff rolloff) { spatial.rolloff = rolloff; }
  AudioRolloff Rolloff() const { return spatial.rolloff; }
  const SpatialSettings& Spatial() const { return spatial; }

  // Plays the clip from its start (also when already playing or paused). Without a clip,
  // nothing happens.
  void Play();
  // Stops and rewinds.
  void Stop();
  // Holds the position; UnPause carries on from it.
  void Pause();
  void UnPause();

  bool IsPlaying() const { return state == VoiceState::Playing; }
  bool IsPaused() const { return state == VoiceState::Paused; }

  // Playback position within the clip, seconds (0 when stopped).
  float Time() const;
  // Moves the position (clamped to the clip); keeps the play state.
  void SetTime(float seconds);

  std::uint64_t Id() const { return id; }

 private:
  friend class Mixer;
  explicit AudioSource(std::uint64_t id) : id(id) {}

  VoiceParams Params(const StereoGain& gain) const;  // `gain`: everything, volume included
  void ApplyStatus(const VoiceStatus& status);

  std::uint64_t id;
  AudioClipPtr clip;
  float volume = 1.0f;
  float pitch = 1.0f;
  bool loop = false;
  SpatialSettings spatial;

  VoiceState state = VoiceState::Stopped;
  std::uint64_t serial = 0;  // bumped by every change of position the mixer must follow
  double startFrame = 0.0;   // where the current serial starts, clip frames
  double cursorFrame = 0.0;  // last known position, clip frames
};

using AudioSourcePtr = std::shared_ptr<AudioSource>;

}  // namespace engine
