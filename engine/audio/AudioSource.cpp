/*
 * Holds the game's side of a voice and trades snapshots with the mixer. Params copies the settings
 * out and ApplyStatus brings the position back, with the serial tying a report to the play it
 * belongs to. Play, SetTime and an effective Stop raise the serial; Pause and UnPause do not, so
 * they carry on from the same position.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

namespace engine {

void AudioSource::SetClip(AudioClipPtr newClip) {
  if (newClip == clip) return;
  Stop();
  clip = std::move(newClip);
}

void AudioSource::SetVolume(float v) { volume = std::clamp(v, 0.0f, 1.0f); }

void AudioSource::SetPitch(float p) { pitch = std::clamp(p, 0.0f, kMaxPitch); }

void AudioSource::SetSpatialBlend(float blend) { spatial.spatialBlend = std::clamp(blend, 0.0f, 1.0f); }

void AudioSource::SetMinDistance(float metres) {
  spatial.minDistance = std::max(metres, 0.0f);
  // Raising the minimum pushes the maximum along: with 5 and 20, a new minimum of 30 gives 30 and
  // 30.
  spatial.maxDistance = std::max(spatial.maxDistance, spatial.minDistance);
}

void AudioSource::SetMaxDistance(float metres) { spatial.maxDistance = std::max(metres, spatial.minDistance); }

void AudioSource::Play() {
  if (!clip) return;
  // A new serial marks a restart even when the state was already Playing.
  ++serial;
  state = VoiceState::Playing;
  startFrame = 0.0;
  cursorFrame = 0.0;
}

void AudioSource::Stop() {
  // SetTime can move a stopped source, so a non-zero cursor still has to be rewound.
  if (state == VoiceState::Stopped && cursorFrame == 0.0) return;
  ++serial;
  state = VoiceState::Stopped;
  startFrame = 0.0;
  cursorFrame = 0.0;
}

void AudioSource::Pause() {
  if (state == VoiceState::Playing) state = VoiceState::Paused;
}

void AudioSource::UnPause() {
  if (state == VoiceState::Paused) state = VoiceState::Playing;
}

float AudioSource::Time() const {
  if (!clip || clip->SampleRate() <= 0) return 0.0f;
  return static_cast<float>(cursorFrame / clip->SampleRate());
}

void AudioSource::SetTime(float seconds) {
  if (!clip) return;
  const double frames = static_cast<double>(clip->Frames());
  ++serial;
  // At 44100 Hz, 1.5 seconds is frame 66150; a negative time gives 0 and one past the end gives
  // the clip's frame count.
  startFrame = std::clamp(static_cast<double>(seconds) * clip->SampleRate(), 0.0, frames);
  cursorFrame = startFrame;
}

VoiceParams AudioSource::Params(const StereoGain& gain) const {
  VoiceParams p;
  p.id = id;
  p.serial = serial;
  p.clip = clip;
  p.state = state;
  p.startFrame = startFrame;
  p.loop = loop;
  p.pitch = pitch;
  p.gainLeft = gain.left;
  p.gainRight = gain.right;
  return p;
}

void AudioSource::ApplyStatus(const VoiceStatus& status) {
  // A report about an older play (the game restarted or stopped the source since) is stale.
  if (status.id != id || status.serial != serial || state == VoiceState::Stopped) return;
  // The serial stays the same, but further reports for it are ignored because the state is now
  // Stopped.
  if (status.finished) {
    state = VoiceState::Stopped;
    startFrame = 0.0;
    cursorFrame = 0.0;
    return;
  }
  cursorFrame = status.cursorFrame;
}

}  // namespace engine
