/*
 * Speaks a text by running espeak-ng as a child process, waiting for it, and loading the WAV file
 * it leaves in the work directory. The constructor checks the program once, before any text is
 * spoken. Speak then clears the old WAV, runs the program, checks its status, and loads, trims and
 * renames the clip. The scratch files have fixed names, so two Speak calls on one work directory
 * must not overlap.
 */
#include "tools/soundgen/Speaker.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "engine/audio/AudioError.h"

// POSIX leaves this declaration to the program. It has to stand outside the namespace to name the
// C library's variable, and it hands our environment to the child.
extern char** environ;

namespace soundgen {
namespace {

// A file that cannot be opened gives an empty string, which Speak takes as "no message". Trailing
// line ends are dropped so the text fits inside an error message.
std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return text;
}

// Runs the program with its arguments, standard output discarded and standard error kept in
// `errorLog`. Answers the exit status (or 128 + signal).
int Run(const std::filesystem::path& program, const std::vector<std::string>& args,
        const std::filesystem::path& errorLog) {
  std::vector<char*> argv;
  argv.reserve(args.size() + 1);
  // The pointers refer to the strings in `args`, which must stay unchanged until the spawn. The
  // list is full, including the name in slot 0, and needs the closing null.
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorLog.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = 0;
  // posix_spawn returns the error number itself and does not search PATH, so `program` must be a
  // real path.
  const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) throw std::runtime_error("cannot start " + program.string() + ": error " + std::to_string(spawned));

  int status = 0;
  // A signal can interrupt the wait while the child still runs, so EINTR means wait again.
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) throw std::runtime_error("lost track of " + program.string());
  }
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  // A child killed by signal 9 gives 137, so callers need only test for non-zero.
  return 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
}

}  // namespace

Speaker::Speaker(std::filesystem::path espeakPath, std::string voiceName, int wpm, std::filesystem::path work)
    : espeak(std::move(espeakPath)), voice(std::move(voiceName)), wordsPerMinute(wpm), workDir(std::move(work)) {
  if (espeak.empty())
    throw std::runtime_error(
        "espeak-ng is not installed: it speaks the exam prompts at build time. Install the Debian package "
        "espeak-ng (scripts/setup installs it) and build again.");
  if (access(espeak.c_str(), X_OK) != 0)
    throw std::runtime_error("espeak-ng at " + espeak.string() +
                             " is not an executable program; install the Debian package espeak-ng");
}

engine::AudioClipPtr Speaker::Speak(const std::string& text) const {
  const std::filesystem::path wav = workDir / ".speech.wav";
  const std::filesystem::path log = workDir / ".speech.log";
  // Without this, a run that reports success but writes nothing would pass off the previous text's
  // speech as this one.
  std::filesystem::remove(wav);
  // -b 1: the text argument is UTF-8. The text is its own argument, so nothing in it is
  // interpreted by anyone but espeak-ng.
  const std::vector<std::string> args = {
      "espeak-ng", "-b", "1", "-v", voice, "-s", std::to_string(wordsPerMinute), "-w", wav.string(), text};
  const int status = Run(espeak, args, log);
  // Read before the status check, so the log is removed on failure too.
  const std::string errors = ReadText(log);
  std::filesystem::remove(log);
  if (status != 0)
    throw std::runtime_error("espeak-ng failed (status " + std::to_string(status) + ") speaking \"" + text +
                             "\" with voice " + voice + (errors.empty() ? "" : ": " + errors));
  engine::AudioClipPtr spoken;
  try {
    spoken = engine::AudioClip::LoadWavFile(wav);
  } catch (const engine::AudioError& e) {
    // Rethrown so that the message says which text failed.
    throw std::runtime_error("espeak-ng wrote an unreadable file for \"" + text + "\": " + e.what());
  }
  std::filesystem::remove(wav);
  if (spoken->Frames() == 0) throw std::runtime_error("espeak-ng produced no sound for \"" + text + "\"");

  // Samples under 1% of full scale count as silence, 40 ms of margin stays at each end, and the
  // peak becomes 0.9.
  engine::AudioClipPtr trimmed = TrimAndNormalise(*spoken, 0.01f, 0.04f, 0.9f);
  return engine::AudioClip::FromSamples(text, trimmed->SampleRate(), trimmed->Channels(),
                                        {trimmed->Samples().begin(), trimmed->Samples().end()});
}

// Works on whole frames, so channels stay aligned: a frame is loud if any of its channels reaches
// the threshold. A clip with no loud frame comes back empty, with its name and format kept.
engine::AudioClipPtr TrimAndNormalise(const engine::AudioClip& clip, float threshold, float padSeconds, float peak) {
  const std::span<const float> s = clip.Samples();
  const auto channels = static_cast<std::size_t>(clip.Channels());
  const std::size_t frames = clip.Frames();
  auto loud = [&](std::size_t f) {
    for (std::size_t c = 0; c < channels; ++c)
      if (std::fabs(s[f * channels + c]) >= threshold) return true;
    return false;
  };
  std::size_t first = 0;
  while (first < frames && !loud(first)) ++first;
  std::size_t last = frames;
  while (last > first && !loud(last - 1)) --last;
  if (first == last) return engine::AudioClip::FromSamples(clip.Name(), clip.SampleRate(), clip.Channels(), {});

  const auto pad = static_cast<std::size_t>(padSeconds * clip.SampleRate());
  // Compared before subtracting because the values are unsigned. At 22050 Hz the pad is 882
  // frames: a first loud frame of 2000 becomes 1118, and one of 500 becomes 0.
  first = first > pad ? first - pad : 0;
  last = std::min(frames, last + pad);
  std::vector<float> out(s.begin() + static_cast<std::ptrdiff_t>(first * channels),
                         s.begin() + static_cast<std::ptrdiff_t>(last * channels));
  // One gain serves all channels, which keeps their balance: a peak of 0.3 scaled to 0.9
  // multiplies every sample by 3.
  float maxAbs = 0.0f;
  for (float v : out) maxAbs = std::max(maxAbs, std::fabs(v));
  if (maxAbs > 0.0f)
    for (float& v : out) v *= peak / maxAbs;
  return engine::AudioClip::FromSamples(clip.Name(), clip.SampleRate(), clip.Channels(), std::move(out));
}

}  // namespace soundgen
