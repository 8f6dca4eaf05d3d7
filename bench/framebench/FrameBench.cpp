// Prints the frame loop's cost per component update with 10,000 active components, and the
// time a headless boot takes until every start-up task has run.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <sstream>

#include "engine/core/App.h"
#include "game/app/GameRunner.h"
#include "game/flow/Main.h"

namespace {
struct Ticker : engine::Component {
  float accumulated = 0.0f;
  void Update() override { accumulated += engine::App::Current().time().deltaTime; }
};

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }
}  // namespace

int main() {
  constexpr int kComponents = 10000;
  constexpr int kFrames = 600;
  double perUpdateNs = 0.0;
  {
    engine::App app;
    for (int i = 0; i < kComponents; ++i) app.CreateObject("o").AddComponent<Ticker>();
    app.RunFrames(10);  // starts run, lists settle
    const auto t0 = std::chrono::steady_clock::now();
    app.RunFrames(kFrames);
    const double s = Seconds(std::chrono::steady_clock::now() - t0);
    perUpdateNs = s * 1e9 / (static_cast<double>(kComponents) * kFrames);
    std::printf("frame loop: %d components, %d frames, %.3f ms per frame, %.1f ns per component per frame\n",
                kComponents, kFrames, s * 1e3 / kFrames, perUpdateNs);
  }

  const auto dir = std::filesystem::temp_directory_path() / "roadtest-framebench";
  std::filesystem::remove_all(dir);
  CommandLine options;
  options.headless = true;
  options.frames = 100000;  // a bound; the run stops when the boot is done
  options.dataDir = dir.string();
  std::ostringstream errors;
  const auto t0 = std::chrono::steady_clock::now();
  const int code = GameRunner::Run(options, errors, [] { return Main::bootDone; });
  const double bootMs = Seconds(std::chrono::steady_clock::now() - t0) * 1e3;
  std::printf("headless boot (every start-up task, then quit with the save): %.2f ms (exit %d)\n", bootMs, code);
  std::filesystem::remove_all(dir);
  return 0;
}
