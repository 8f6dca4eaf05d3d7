// runbench: the game's run figures, as JSON on standard output. For each drive scene a fresh
// game process boots in the window (run it under Xvfb for the software renderer:
//   xvfb-run -a -s "-screen 0 1280x720x24" build/bin/runbench
// ), enters the scene from the home screen's button through a script, and drives on with the
// throttle held while its frames are timed. From each run's event log:
//   boot_s   wall seconds from the process start to the home panel open;
//   entry_s  wall seconds from the start command (the home panel hidden) to the loading panel
//            closed;
// and from the frame loop: the median and 95th percentile of the frame's work (from the input
// stage to the end of the frame, the drawing and the buffer swap included, the wait for the next
// frame left out), with the game screen and its mirrors on, at 1280 x 720; then the same with the
// mirrors switched off (as the settings' switch does), so their share shows; and what the renderer
// drew in the last frame with mirrors (cameras, draw calls, mesh instances). Beside the wall
// times, the processor time of a frame over all threads (`frame_cpu_median_ms`, the renderer's
// rasterizer threads included) and of the game loop's thread alone (`frame_loop_cpu_median_ms`).
// Figures only: it never fails on a number.
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/App.h"
#include "engine/core/EventLog.h"
#include "engine/graphics/RenderService.h"
#include "engine/platform/InputService.h"
#include "game/app/GameRunner.h"
#include "game/screens/UIGamePanel.h"

namespace {

using nlohmann::json;
using Clock = std::chrono::steady_clock;

struct Scene {
  const char* name;    // the scene
  const char* button;  // the home panel's button that enters it
};
constexpr std::array<Scene, 3> kScenes{{{"Game1", "SubjectTwoButton"}, {"Game2", "SubjectThreeButton"}, {"SaiDao", "SaiDaoBtn"}}};
constexpr double kSettleSeconds = 1.0;   // game seconds after the loading panel closes
constexpr double kMeasureSeconds = 5.0;  // game seconds of timed frames

double Percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  const std::size_t at = static_cast<std::size_t>(std::ceil(share * static_cast<double>(values.size()))) - 1;
  return values[std::min(at, values.size() - 1)];
}

// Figures to the tenth of a millisecond.
double Rounded(double v) { return std::round(v * 1e4) / 1e4; }

// Processor time of the whole process (the renderer's worker threads included): less swayed than
// wall time by other programs on a busy machine.
double ProcessCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

// Processor time of the calling thread: the game loop's own share, which no worker thread of the
// renderer can take over.
double ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : 0.5 * (values[n / 2 - 1] + values[n / 2]);
}

// One scene in this process: boots the game in the window and prints one JSON line.
int RunScene(const Scene& scene) {
  const auto dir = std::filesystem::temp_directory_path() / ("runbench-" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const json script = json::array({
      {{"until", {{"event", "scene"}, {"name", "Animation"}}}, {"timeout", 20}},
      {{"hold", 0.5}},
      {{"click", std::string("UIHomePanel/") + scene.button}},
      {{"until", {{"event", "panel"}, {"name", "UILoadingPanel"}, {"action", "close"}}}, {"timeout", 30}},
      {{"hold", kSettleSeconds}},
      {{"throttle", true}},         // step 5: the timed frames with mirrors start when it is done
      {{"hold", kMeasureSeconds}},  // step 6: then the mirrors go off
      {{"hold", kMeasureSeconds}},
      {{"action", "quit"}},
  });
  std::ofstream(dir / "script.json") << script.dump(1);

  CommandLine options;
  options.script = (dir / "script.json").string();
  options.dataDir = (dir / "data").string();
  options.seconds = 120.0;

  json result = {{"scene", scene.name}};
  double homeOpen = -1.0, commandStart = -1.0, loadingClosed = -1.0;
  bool clicked = false, measuring = false, mirrorsOff = false;
  const int listener = engine::EventLog::AddListener([&](const json& e) {
    const std::string kind = e.value("event", "");
    if (kind == "panel") {
      const std::string name = e.value("name", "");
      const std::string action = e.value("action", "");
      if (name == "UIHomePanel" && action == "open" && homeOpen < 0) homeOpen = e["wall"].get<double>();
      if (name == "UIHomePanel" && action == "hide" && clicked && commandStart < 0) commandStart = e["wall"].get<double>();
      if (name == "UILoadingPanel" && action == "close" && commandStart >= 0 && loadingClosed < 0) loadingClosed = e["wall"].get<double>();
    } else if (kind == "script" && e.contains("done")) {
      const int step = e["step"].get<int>();
      if (step == 2) clicked = true;
      if (step == 5) measuring = true;
      if (step == 6) mirrorsOff = true;
      if (step == 7) measuring = false;
    }
  });

  std::vector<double> frames, framesNoMirrors;        // ms of wall time
  std::vector<double> cpuFrames, cpuFramesNoMirrors;  // ms of the process's processor time, all threads
  std::vector<double> loopFrames;                     // ms of the game loop thread's processor time
  engine::render::RenderStats drawn{};
  bool mirrorsWereOff = false;
  Clock::time_point frameStart{};
  double cpuStart = 0.0, loopStart = 0.0;
  bool hooked = false;
  std::string backend;
  std::ostringstream errors;
  const int status = GameRunner::Run(options, errors, [&] {
    if (!hooked) {
      hooked = true;
      engine::App::Current().AddStageHook(engine::FrameStage::Input, [&] {
        frameStart = Clock::now();
        cpuStart = ProcessCpuMs();
        loopStart = ThreadCpuMs();
      });
      backend = std::string(engine::RenderService::Get().renderer().BackendName());
      return false;
    }
    if (!measuring) return false;
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - frameStart).count();
    const double cpu = ProcessCpuMs() - cpuStart;
    const double loop = ThreadCpuMs() - loopStart;
    if (mirrorsOff && !mirrorsWereOff) {
      mirrorsWereOff = true;
      if (UIGamePanel* game = UIGamePanel::Current()) game->hideMirroe(true);
      return false;  // this frame still drew them
    }
    if (mirrorsWereOff) {
      framesNoMirrors.push_back(ms);
      cpuFramesNoMirrors.push_back(cpu);
    } else {
      frames.push_back(ms);
      cpuFrames.push_back(cpu);
      loopFrames.push_back(loop);
      drawn = engine::RenderService::Get().renderer().LastStats();
    }
    return false;
  });
  engine::EventLog::RemoveListener(listener);
  std::filesystem::remove_all(dir);

  result["renderer"] = backend;
  if (homeOpen >= 0) result["boot_s"] = Rounded(homeOpen);
  if (commandStart >= 0 && loadingClosed >= 0) result["entry_s"] = Rounded(loadingClosed - commandStart);
  if (!frames.empty()) {
    result["frames"] = frames.size();
    result["frame_median_ms"] = Rounded(Median(frames));
    result["frame_p95_ms"] = Rounded(Percentile(frames, 0.95));
    result["frame_cpu_median_ms"] = Rounded(Median(cpuFrames));
    result["frame_loop_cpu_median_ms"] = Rounded(Median(loopFrames));
    result["drawn"] = {{"cameras", drawn.cameras}, {"draw_calls", drawn.drawCalls}, {"instances", drawn.instancesDrawn}, {"lamps", drawn.lights}};
  }
  if (!framesNoMirrors.empty()) {
    result["mirrors_off_frame_median_ms"] = Rounded(Median(framesNoMirrors));
    result["mirrors_off_frame_p95_ms"] = Rounded(Percentile(framesNoMirrors, 0.95));
    result["mirrors_off_frame_cpu_median_ms"] = Rounded(Median(cpuFramesNoMirrors));
  }
  if (status != 0) {
    std::string why = errors.str();
    while (!why.empty() && why.back() == '\n') why.pop_back();
    result["error"] = why;
  }
  std::cout << result.dump() << std::endl;
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--scene") {
    for (const Scene& s : kScenes)
      if (s.name == std::string(argv[2])) return RunScene(s);
    std::cerr << "runbench: no scene " << argv[2] << "\n";
    return 2;
  }
  // Each scene in a process of its own, so each boot is a first boot.
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  json report = {{"window", "1280x720"}, {"scenes", json::object()}};
  std::vector<double> boots;
  for (const Scene& s : kScenes) {
    const std::string cmd = "'" + self + "' --scene " + s.name + " 2>/dev/null";
    FILE* pipe = popen(cmd.c_str(), "r");
    std::string out;
    if (pipe) {
      std::array<char, 4096> buffer{};
      while (fgets(buffer.data(), static_cast<int>(buffer.size()), pipe)) out += buffer.data();
      pclose(pipe);
    }
    json line;
    try {
      line = json::parse(out.substr(0, out.find('\n')));
    } catch (const json::exception&) {
      line = {{"error", "the scene's run printed no figures"}};
    }
    if (line.contains("boot_s")) boots.push_back(line["boot_s"].get<double>());
    if (line.contains("renderer")) report["renderer"] = line["renderer"];
    line.erase("scene");
    line.erase("renderer");
    report["scenes"][s.name] = line;
  }
  if (!boots.empty()) report["boot_to_home_s"] = Rounded(Median(boots));
  std::cout << report.dump(2) << std::endl;
  return 0;
}
