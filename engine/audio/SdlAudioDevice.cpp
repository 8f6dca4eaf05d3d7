#include "engine/audio/SdlAudioDevice.h"

#include <span>
#include <string>

#include "engine/audio/AudioError.h"
#include "engine/audio/AudioLibraryErrors.h"
#include "engine/core/Log.h"

namespace engine {

SdlAudioDevice::SdlAudioDevice() = default;

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(int desiredSampleRate) {
  std::unique_ptr<SdlAudioDevice> self(new SdlAudioDevice());
  // Before SDL loads the sound library: its complaints about a missing card go to the log.
  AudioLibraryErrors::RouteToLog();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
    throw AudioError(std::string("audio device: cannot start SDL audio: ") + SDL_GetError());
  self->subsystemStarted = true;

  SDL_AudioSpec want{};
  want.freq = desiredSampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = SampleMixer::kChannels;
  want.samples = kBufferFrames;
  want.callback = &SdlAudioDevice::Callback;
  want.userdata = self.get();
  SDL_AudioSpec have{};
  // Only the rate may differ: SDL converts format and channel count for us, and the mixer
  // resamples every clip to whatever rate the device runs at.
  self->device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (self->device == 0) throw AudioError(std::string("audio device: cannot open an output: ") + SDL_GetError());

  self->sampleRate = have.freq;
  {
    std::lock_guard lock(self->mutex);
    self->mixer = SampleMixer(have.freq);
  }
  Log::Info("audio: " + std::string(self->DriverName()) + " output at " + std::to_string(have.freq) + " Hz");
  SDL_PauseAudioDevice(self->device, 0);
  return self;
}

SdlAudioDevice::~SdlAudioDevice() {
  // Closing waits for a running callback, so nothing touches `mixer` after this.
  if (device != 0) SDL_CloseAudioDevice(device);
  if (subsystemStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

const char* SdlAudioDevice::DriverName() const {
  const char* name = SDL_GetCurrentAudioDriver();
  return name ? name : "none";
}

void SdlAudioDevice::Exchange(std::span<const VoiceParams> voices, double /*dtSeconds*/,
                              std::vector<VoiceStatus>& status) {
  std::lock_guard lock(mutex);
  mixer.Apply(voices);
  mixer.Collect(status);
}

void SDLCALL SdlAudioDevice::Callback(void* userdata, Uint8* stream, int length) {
  auto& self = *static_cast<SdlAudioDevice*>(userdata);
  const std::span<float> out(reinterpret_cast<float*>(stream), static_cast<std::size_t>(length) / sizeof(float));
  std::lock_guard lock(self.mutex);
  self.mixer.Render(out);
}

}  // namespace engine
