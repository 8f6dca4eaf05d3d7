#include "engine/audio/OpenAudioDevice.h"

#include "engine/audio/AudioError.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/audio/SdlAudioDevice.h"
#include "engine/core/Log.h"

namespace engine {

std::unique_ptr<AudioDevice> OpenAudioDevice(bool headless) {
  if (headless) return std::make_unique<NullAudioDevice>();
  try {
    return SdlAudioDevice::Open();
  } catch (const AudioError& error) {
    Log::Warning(std::string(error.what()) + "; playing silently");
    return std::make_unique<NullAudioDevice>();
  }
}

}  // namespace engine
