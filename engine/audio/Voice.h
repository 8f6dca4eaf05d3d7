#pragma once
// What the main thread hands to the mixing side each frame (one VoiceParams per live source)
// and what it reads back (one VoiceStatus per voice). Plain values, copied across the lock.
#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"

namespace engine {

enum class VoiceState : std::uint8_t { Stopped, Playing, Paused };

struct VoiceParams {
  std::uint64_t id = 0;      // the source's id, stable for its life
  std::uint64_t serial = 0;  // bumped by every play, stop, seek or clip change
  AudioClipPtr clip;         // none: silent
  VoiceState state = VoiceState::Stopped;
  double startFrame = 0.0;  // clip frame to start from when `serial` is new
  bool loop = false;
  float pitch = 1.0f;     // playback speed factor
  float gainLeft = 1.0f;  // volume times spatial gain, per output channel
  float gainRight = 1.0f;
};

struct VoiceStatus {
  std::uint64_t id = 0;
  std::uint64_t serial = 0;  // the serial the cursor belongs to
  double cursorFrame = 0.0;  // clip frames played since the start of the clip
  bool finished = false;     // a non-looping clip reached its end
};

}  // namespace engine
