#pragma once
// The game's side of audio: makes sources, holds the listener and the master volume, and once
// a frame (the frame loop's audio step) hands every live source to the device and reads back
// where each has got to. Main thread only; the device does its own locking.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Spatializer.h"

namespace engine {

class Mixer {
 public:
  explicit Mixer(std::unique_ptr<AudioDevice> device);
  ~Mixer();
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  // A new stopped source. The mixer keeps only a weak reference: a source nobody holds any
  // more falls silent at the next update.
  AudioSourcePtr CreateSource();

  void SetListener(const AudioListener& pose) { listener = pose; }
  const AudioListener& Listener() const { return listener; }

  void SetMasterVolume(float volume);  // clamped to [0, 1]; scales every source
  float MasterVolume() const { return masterVolume; }

  // Once per frame, after the game's late update: hands the sources over and advances (on the
  // null device) or reads back (on the SDL device) their playback.
  void Update(double dtSeconds);

  // Channel gains the source gets now: its volume, the master volume and its 2D/3D placement.
  StereoGain GainOf(const AudioSource& source) const;

  // Sources still held by someone (as of the last update or creation).
  std::size_t SourceCount() const { return sources.size(); }
  int SampleRate() const { return device->SampleRate(); }
  AudioDevice& Device() { return *device; }

 private:
  std::unique_ptr<AudioDevice> device;
  std::vector<std::weak_ptr<AudioSource>> sources;  // in id order
  std::uint64_t nextId = 1;
  AudioListener listener;
  float masterVolume = 1.0f;

  std::vector<AudioSourcePtr> live;  // scratch, reused each update
  std::vector<VoiceParams> params;
  std::vector<VoiceStatus> status;
};

}  // namespace engine
