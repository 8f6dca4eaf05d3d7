/*
 * Plays a list of clips in turn from one audio source. A click flips isClick and starts the
 * routine, which polls the source once a frame, calls PlayNext when it is silent, and stops it
 * once the flag clears.
 */
#include "game/vehicle/display/CarAudio.h"

#include "engine/audioscene/AudioService.h"
#include "engine/tasks/Awaiters.h"

void CarAudio::Start() { audioSource.Reset(object().GetComponent<engine::AudioSourceComponent>()); }

void CarAudio::click() {
  isClick = !isClick;
  if (!isClick) return;
  // A routine switched off and on again within one frame has not ended yet: it gives way.
  routine_.Stop();
  // PlayNext steps before it reads, so -1 makes every switch-on begin with clip 0.
  index_ = -1;
  routine_ = engine::tasks::StartRoutine(*this, play());
}

bool CarAudio::PlayNext() {
  engine::AudioSourceComponent* source = audioSource.Get();
  if (!source || audios.empty()) return false;
  const int count = static_cast<int>(audios.size());
  // One full round at most: with three clips, index_ at 2 and clip 0 unresolved, it tries 0 and
  // then plays 1.
  for (int tried = 0; tried < count; ++tried) {
    index_ = (index_ + 1) % count;
    if (engine::AudioClipPtr clip = engine::AudioService::ResolveClip(audios[static_cast<std::size_t>(index_)])) {
      source->SetClip(std::move(clip));
      source->Play();
      return true;
    }
  }
  return false;
}

engine::tasks::Task<void> CarAudio::play() {
  while (isClick) {
    engine::AudioSourceComponent* source = audioSource.Get();
    if (source && !source->isPlaying()) PlayNext();
    engine::tasks::WaitFrames frame{1};
    co_await frame;
  }
  if (engine::AudioSourceComponent* source = audioSource.Get()) source->Stop();
}
