#pragma once
// Where the mix goes. The mixer hands every live voice's settings over once a frame and reads
// back how far each has played; the device decides when the samples are actually produced
// (the SDL device on its own audio thread, the null device right away by the frame time).
#include <span>
#include <vector>

#include "engine/audio/Voice.h"

namespace engine {

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  virtual int SampleRate() const = 0;  // output rate in Hz

  // Takes the frame's voices and fills `status` with the state of each. `dtSeconds` is the
  // frame's time, used by devices that are not paced by real hardware.
  virtual void Exchange(std::span<const VoiceParams> voices, double dtSeconds, std::vector<VoiceStatus>& status) = 0;
};

}  // namespace engine
