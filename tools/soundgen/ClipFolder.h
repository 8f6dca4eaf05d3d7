#pragma once
// The output folder of generated clips: one <name>.wav per clip, each written through a
// temporary file and renamed, and the index clips.json (name -> file) written last, so a
// reader never sees a half-written clip and a finished index means a finished folder.
#include <filesystem>
#include <map>
#include <string>

#include "engine/audio/AudioClip.h"

namespace soundgen {

class ClipFolder {
 public:
  static constexpr const char* kIndexName = "clips.json";

  explicit ClipFolder(std::filesystem::path dir);

  // Throws std::runtime_error on a bad or repeated name or a write failure.
  void Write(const engine::AudioClip& clip);

  // Removes clips left from earlier runs that are no longer generated, then writes the index.
  void Finish();

  const std::filesystem::path& Dir() const { return dir; }

 private:
  std::filesystem::path dir;
  std::map<std::string, std::string> files;  // clip name -> file name
};

// Writes bytes to `path` through a temporary file beside it.
void WriteFileAtomically(const std::filesystem::path& path, const std::string& bytes);

}  // namespace soundgen
