#pragma once
// The spoken prompts to generate, read from content/sounds/prompts.json.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace soundgen {

struct PromptList {
  std::string voice;               // espeak-ng voice, e.g. "cmn"
  int wordsPerMinute = 150;        // espeak-ng speed
  std::vector<std::string> texts;  // each is also the clip's name
};

// Throws std::runtime_error naming the file and the entry that is wrong.
PromptList ReadPromptList(const std::filesystem::path& path);

// A clip name becomes a file name: it must be one plain, non-empty name (no separators, no
// "..", no control characters, no leading dot). Throws std::runtime_error naming `where`.
void CheckClipName(std::string_view name, std::string_view where);

}  // namespace soundgen
