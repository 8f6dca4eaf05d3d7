#pragma once
// Speaks a text into a clip with the espeak-ng program. The program is started directly with
// an argument vector (never through a shell), writes a WAV file, and the result is trimmed of
// its leading and trailing silence and brought to a common loudness.
#include <filesystem>
#include <string>

#include "engine/audio/AudioClip.h"

namespace soundgen {

class Speaker {
 public:
  // Throws std::runtime_error when `espeak` is empty or not an executable program.
  Speaker(std::filesystem::path espeak, std::string voice, int wordsPerMinute, std::filesystem::path workDir);

  // The clip is named `text`. Throws std::runtime_error with espeak-ng's own message on failure.
  engine::AudioClipPtr Speak(const std::string& text) const;

 private:
  std::filesystem::path espeak;
  std::string voice;
  int wordsPerMinute;
  std::filesystem::path workDir;
};

// Cuts silence (below `threshold` of full scale) from both ends, keeping `padSeconds` of it,
// and scales the peak to `peak`.
engine::AudioClipPtr TrimAndNormalise(const engine::AudioClip& clip, float threshold, float padSeconds, float peak);

}  // namespace soundgen
