#pragma once
// An audio source on an object: plays a clip in 2D or at the object's position.
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audioscene/AudioService.h"
#include "engine/core/Component.h"
#include "engine/serial/ReflectFwd.h"

namespace engine {

class AudioSourceComponent : public Component {
 public:
  // Authored settings.
  std::string clipName;       // address of the clip, resolved when the source wakes
  float volume = 1.0f;        // 0..1
  float pitch = 1.0f;
  bool loop = false;
  bool playOnAwake = false;
  float spatialBlend = 0.0f;  // 0: 2D, 1: 3D
  float minDistance = 1.0f;   // m
  float maxDistance = 500.0f; // m

  AudioSourceComponent() = default;
  ~AudioSourceComponent() override;
  const char* TypeName() const override { return "AudioSource"; }
  static void Reflect(TypeBuilder<AudioSourceComponent>& t);

  void SetClip(AudioClipPtr clip);
  const AudioClipPtr& clip() const;
  void SetVolume(float v);
  void SetPitch(float p);
  void SetLoop(bool l);
  void SetSpatialBlend(float b);
  void Play();
  void Stop();
  void Pause();
  void UnPause();
  bool isPlaying() const;
  float time() const;
  void SetTime(float seconds);

  AudioSource& source();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class AudioService;
  void Sync();
  AudioSourcePtr source_;
  AudioClipPtr clip_;
  bool registered_ = false;
};

class AudioListenerComponent : public Component {
 public:
  const char* TypeName() const override { return "AudioListener"; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

void RegisterAudioComponents();

}  // namespace engine
