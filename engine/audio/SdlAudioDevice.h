#pragma once
// The sound card, through SDL's audio device. SDL pulls samples on its own thread through a
// callback; the frame's voice settings are handed over under a mutex, and the callback renders
// with whatever it was handed last. Positions read back follow real playback.
#include <SDL.h>

#include <memory>
#include <mutex>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/SampleMixer.h"

namespace engine {

class SdlAudioDevice : public AudioDevice {
 public:
  static constexpr int kDesiredSampleRate = 48000;  // Hz; the device may choose another
  static constexpr int kBufferFrames = 1024;        // about 21 ms at 48 kHz

  // Opens the default output device (SDL_AUDIODRIVER picks the driver); throws AudioError
  // with SDL's reason when none can be opened.
  static std::unique_ptr<SdlAudioDevice> Open(int desiredSampleRate = kDesiredSampleRate);

  ~SdlAudioDevice() override;
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  int SampleRate() const override { return sampleRate; }
  void Exchange(std::span<const VoiceParams> voices, double dtSeconds, std::vector<VoiceStatus>& status) override;

  // Name of the SDL driver in use (e.g. "pulseaudio", "dummy").
  const char* DriverName() const;

 private:
  SdlAudioDevice();
  static void SDLCALL Callback(void* userdata, Uint8* stream, int length);

  std::mutex mutex;                       // guards `mixer` between the frame loop and the audio thread
  SampleMixer mixer{kDesiredSampleRate};  // replaced with the opened rate before playback
  SDL_AudioDeviceID device = 0;
  int sampleRate = 0;
  bool subsystemStarted = false;
};

}  // namespace engine
