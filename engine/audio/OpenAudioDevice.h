#pragma once
// Picks the device for a run.
#include <memory>

#include "engine/audio/AudioDevice.h"

namespace engine {

// Headless: the null device. Otherwise the SDL device; when no output can be opened the game
// still runs, silently, on the null device: one line on standard error and a warning in the log
// say why, and the sound library's own complaints go only to the log.
std::unique_ptr<AudioDevice> OpenAudioDevice(bool headless);

}  // namespace engine
