#pragma once
// The event log's `sound` event: a clip starts through the sound manager or a named player.
#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/core/EventLog.h"

namespace Game::Sound {

// `kind` is "2d", "3d" or "music".
inline void ReportSound(const engine::AudioClip* clip, const char* kind) {
  if (clip && engine::EventLog::Active()) engine::EventLog::Emit("sound", {{"clip", clip->Name()}, {"kind", kind}});
}

}  // namespace Game::Sound
