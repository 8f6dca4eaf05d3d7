#pragma once
// A named player: an effect source lent for good, played and stopped by its owner.
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace Game {

class ISoundPlayer {
 public:
  virtual ~ISoundPlayer() = default;
  virtual const std::string& Name() const = 0;
  virtual bool IsPlaying() const = 0;
  virtual bool Is2D() const = 0;
  virtual void SetIs2D(bool is2D) = 0;
  virtual float Volume() const = 0;
  virtual void SetVolume(float volume) = 0;
  virtual bool Loop() const = 0;
  virtual void SetLoop(bool loop) = 0;
  virtual void Play(std::shared_ptr<const engine::AudioClip> clip) = 0;
  virtual void Play(const std::string& clipName) = 0;
  virtual void Stop() = 0;
  virtual void Release() = 0;
};

}  // namespace Game
