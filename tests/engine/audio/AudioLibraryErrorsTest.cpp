// Opening the sound output where there may be no sound card (as on the build machines): the
// player's terminal gets at most the one line of our own, never the sound library's own lines,
// which go to the log instead.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/NullAudioDevice.h"
#include "engine/audio/OpenAudioDevice.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Everything written to file descriptor 2 while it lives (the library writes there itself).
class CapturedStderr {
 public:
  CapturedStderr() {
    std::fflush(stderr);
    file_ = std::tmpfile();
    saved_ = dup(2);
    dup2(fileno(file_), 2);
  }
  std::string Finish() {
    std::fflush(stderr);
    dup2(saved_, 2);
    close(saved_);
    std::rewind(file_);
    std::string text;
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, file_)) > 0;) text.append(buf, n);
    std::fclose(file_);
    return text;
  }

 private:
  std::FILE* file_ = nullptr;
  int saved_ = -1;
};

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(OpenAudioDevice, TheSoundLibrarysOwnErrorsGoToTheLogNotTheTerminal) {
  // The system's own driver, not a test driver another test may have picked.
  const char* before = std::getenv("SDL_AUDIODRIVER");
  const std::string saved = before ? before : "";
  setenv("SDL_AUDIODRIVER", "alsa", 1);
  std::vector<std::string> logged;
  Log::SetSink([&](LogLevel, std::string_view line) { logged.emplace_back(line); });

  CapturedStderr capture;
  std::unique_ptr<AudioDevice> device = OpenAudioDevice(false);
  const bool silent = dynamic_cast<NullAudioDevice*>(device.get()) != nullptr;
  device.reset();
  const std::vector<std::string> printed = Lines(capture.Finish());

  Log::SetSink(nullptr);
  if (before) setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  else unsetenv("SDL_AUDIODRIVER");

  for (const std::string& line : printed) EXPECT_EQ(line.find("ALSA lib"), std::string::npos) << line;
  if (!silent) {
    EXPECT_TRUE(printed.empty()) << printed.front();
    return;
  }
  // No output: exactly one line says so, and the log has the reason too.
  ASSERT_EQ(printed.size(), 1u);
  EXPECT_NE(printed[0].find("no sound output"), std::string::npos) << printed[0];
  EXPECT_NE(printed[0].find("playing silently"), std::string::npos) << printed[0];
  bool warned = false;
  for (const std::string& line : logged) warned |= line.find("no sound output") != std::string::npos;
  EXPECT_TRUE(warned);
}

}  // namespace
}  // namespace engine
