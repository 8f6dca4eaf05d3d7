/*
 * Hands out sources while holding only weak references to them, and on each update locks the live
 * ones, trades their voice settings with the device for playback statuses and applies those back.
 * Ids rise as sources are appended, and the merge in Update relies on that order.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>

#include "engine/audio/AudioError.h"

namespace engine {

Mixer::Mixer(std::unique_ptr<AudioDevice> device) : device(std::move(device)) {
  if (!this->device) throw AudioError("audio mixer: no device given");
}

Mixer::~Mixer() {
  // Silence everything before the device goes, so no voice outlives its sources.
  if (device) {
    // An empty list makes SampleMixer::Apply drop every voice it still holds.
    params.clear();
    device->Exchange(params, 0.0, status);
  }
}

AudioSourcePtr Mixer::CreateSource() {
  AudioSourcePtr source(new AudioSource(nextId++));
  sources.push_back(source);
  return source;
}

void Mixer::SetMasterVolume(float volume) { masterVolume = std::clamp(volume, 0.0f, 1.0f); }

StereoGain Mixer::GainOf(const AudioSource& source) const {
  const StereoGain spatial = SpatialGain(source.Spatial(), listener);
  const float scale = source.Volume() * masterVolume;
  return {spatial.left * scale, spatial.right * scale};
}

void Mixer::Update(double dtSeconds) {
  live.clear();
  params.clear();
  // The locked pointers stay in `live` so that no source can die between the exchange and the
  // merge.
  std::erase_if(sources, [this](const std::weak_ptr<AudioSource>& weak) {
    AudioSourcePtr source = weak.lock();
    if (!source) return true;
    live.push_back(std::move(source));
    return false;
  });
  for (const AudioSourcePtr& source : live) params.push_back(source->Params(GainOf(*source)));

  device->Exchange(params, dtSeconds, status);

  // Both lists are in id order, so one merge pass pairs them up.
  auto it = status.begin();
  for (const AudioSourcePtr& source : live) {
    while (it != status.end() && it->id < source->Id()) ++it;
    if (it != status.end() && it->id == source->Id()) source->ApplyStatus(*it);
  }
  // Otherwise these references would keep a released source alive until the next update.
  live.clear();
}

}  // namespace engine
