// soundgen: generates the game's sound clips at build time.
//   soundgen --prompts content/sounds/prompts.json --out build/content-gen/clips --espeak=/usr/bin/espeak-ng
// Speaks every prompt of the list with espeak-ng (the clip is named by the prompt's text) and
// synthesises the music, engine, indicator, collision and tip clips.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>

#include "tools/soundgen/ClipFolder.h"
#include "tools/soundgen/PromptList.h"
#include "tools/soundgen/SoundDesigns.h"
#include "tools/soundgen/Speaker.h"

namespace {

struct Options {
  std::filesystem::path prompts;
  std::filesystem::path out;
  std::filesystem::path espeak;
  // Tells a missing flag from an empty value: `--espeak=` passes Parse, and the Speaker then
  // explains that the program is not installed.
  bool espeakGiven = false;
};

int Usage() {
  std::fprintf(stderr, "usage: soundgen --prompts FILE --out DIR --espeak=PROGRAM\n");
  return 2;
}

bool Parse(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // Tries one flag in both spellings, `--out DIR` and `--out=DIR`. The first form also moves `i`
    // past the value. A longer word such as `--output` matches neither, so it ends in the usage
    // message.
    auto value = [&](std::string_view flag, std::filesystem::path& into, bool& given) {
      if (arg == flag && i + 1 < argc) {
        into = argv[++i];
        given = true;
        return true;
      }
      if (arg.starts_with(flag) && arg.size() > flag.size() && arg[flag.size()] == '=') {
        into = std::string(arg.substr(flag.size() + 1));
        given = true;
        return true;
      }
      return false;
    };
    // The two path flags need no record of being given, because an empty path is refused below
    // anyway.
    bool ignored = false;
    if (value("--prompts", options.prompts, ignored) || value("--out", options.out, ignored) ||
        value("--espeak", options.espeak, options.espeakGiven))
      continue;
    return false;
  }
  return !options.prompts.empty() && !options.out.empty() && options.espeakGiven;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!Parse(argc, argv, options)) return Usage();
  try {
    const soundgen::PromptList prompts = soundgen::ReadPromptList(options.prompts);
    soundgen::ClipFolder folder(options.out);
    // The output folder doubles as the speaker's scratch directory, so `folder` has to be created
    // first.
    const soundgen::Speaker speaker(options.espeak, prompts.voice, prompts.wordsPerMinute, folder.Dir());
    for (const std::string& text : prompts.texts) folder.Write(*speaker.Speak(text));
    for (const engine::AudioClipPtr& clip : soundgen::MakeSynthClips()) folder.Write(*clip);
    // Reached only when no clip has thrown; an exception skips it and ends with status 1, while
    // bad arguments give 2.
    folder.Finish();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "soundgen: %s\n", e.what());
    return 1;
  }
  return 0;
}
