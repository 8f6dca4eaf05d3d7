#pragma once
// Audio in the running App: owns the mixer (the SDL device in a window, the null device
// headless), follows the listener and the sources' objects, and updates once a frame.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/core/App.h"

namespace engine {

class AudioSourceComponent;
class AudioListenerComponent;

using AudioClipPtr = std::shared_ptr<const AudioClip>;

class AudioService : public AppService {
 public:
  AudioService();
  ~AudioService() override;
  static AudioService& Get();

  Mixer& mixer() { return *mixer_; }

  // Finds clips by address for sources authored with a clip name (the asset layer sets it).
  using ClipResolver = std::function<AudioClipPtr(const std::string& address)>;
  static void SetClipResolver(ClipResolver resolver);
  static AudioClipPtr ResolveClip(const std::string& address);

 private:
  friend class AudioSourceComponent;
  friend class AudioListenerComponent;
  void Tick();

  std::unique_ptr<Mixer> mixer_;
  std::vector<AudioSourceComponent*> sources_;
  std::vector<AudioListenerComponent*> listeners_;
  int hookId_ = 0;
};

}  // namespace engine
