#pragma once
// Picks the device for a run.
#include <memory>

#include "engine/audio/AudioDevice.h"

namespace engine {

// Headless: the null device. Otherwise the SDL device; when no output can be opened the game
// still runs, silently, on the null device (a warning says why).
std::unique_ptr<AudioDevice> OpenAudioDevice(bool headless);

}  // namespace engine
