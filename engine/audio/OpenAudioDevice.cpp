#include "engine/audio/OpenAudioDevice.h"

#include <cerrno>
#include <cstdio>

#include "engine/audio/AudioError.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/audio/SdlAudioDevice.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// The program's own name leads its lines on standard error, as its other notices do.
const char* ProgramName() {
#ifdef __GLIBC__
  return program_invocation_short_name;
#else
  return "audio";
#endif
}

}  // namespace

std::unique_ptr<AudioDevice> OpenAudioDevice(bool headless) {
  if (headless) return std::make_unique<NullAudioDevice>();
  try {
    return SdlAudioDevice::Open();
  } catch (const AudioError& error) {
    // One line of our own for the player (the sound library's own lines went to the log).
    const std::string line = std::string("no sound output (") + error.what() + "); playing silently";
    std::fprintf(stderr, "%s: %s\n", ProgramName(), line.c_str());
    Log::Warning(line);
    return std::make_unique<NullAudioDevice>();
  }
}

}  // namespace engine
