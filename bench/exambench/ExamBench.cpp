// exambench: how much faster than real time a whole examination runs headless. Each good drive
// (the closed-ground and the road test, the scripts kept with the tests) runs in a fresh game
// process beside this program: boot, the home screen's button, the drive through the car's own
// controls, the passed panel, the quit. Prints one JSON object:
//   game_s   game seconds the run lasted (the time of its last event)
//   wall_s   real seconds from the process start to its exit
//   cpu_s    processor seconds the process used (the machine may be shared)
//   ratio    game_s / wall_s, and cpu_ratio game_s / cpu_s
//   passed   whether the passed panel opened
// Figures only: it never fails on a number.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

struct Drive {
  const char* name;    // the scene
  const char* script;  // in the drives folder
};
constexpr Drive kDrives[] = {{"Game1", "Game1Good.json"}, {"Game2", "Game2Good.json"}};

double ChildCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// To `digits` decimals.
double Rounded(double v, int digits) {
  const double scale = std::pow(10.0, digits);
  return std::round(v * scale) / scale;
}

json RunDrive(const std::filesystem::path& game, const Drive& drive, const std::filesystem::path& scratch) {
  const auto dir = scratch / drive.name;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const auto events = dir / "events.jsonl";
  const std::string cmd = game.string() + " --headless --seconds 900 --data-dir " + (dir / "data").string() + " --script " +
                          (std::filesystem::path(ROADTEST_EXAM_DRIVES) / drive.script).string() + " --events " + events.string() +
                          " >/dev/null 2>" + (dir / "errors.txt").string();
  const double cpuBefore = ChildCpuSeconds();
  const auto start = std::chrono::steady_clock::now();
  const int status = std::system(cmd.c_str());
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const double cpu = ChildCpuSeconds() - cpuBefore;

  double gameSeconds = 0.0;
  bool passed = false;
  std::ifstream in(events);
  for (std::string line; std::getline(in, line);) {
    const json e = json::parse(line, nullptr, false);
    if (e.is_discarded()) continue;
    gameSeconds = e.value("t", gameSeconds);
    if (e.value("event", "") == "panel" && e.value("name", "") == "UIVectoryPanel" && e.value("action", "") == "open") passed = true;
  }
  json out = {{"name", drive.name},
              {"game_s", Rounded(gameSeconds, 2)},
              {"wall_s", Rounded(wall, 3)},
              {"cpu_s", Rounded(cpu, 3)},
              {"ratio", wall > 0.0 ? Rounded(gameSeconds / wall, 1) : 0.0},
              {"cpu_ratio", cpu > 0.0 ? Rounded(gameSeconds / cpu, 1) : 0.0},
              {"passed", passed}};
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) out["exit"] = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return out;
}

}  // namespace

int main(int /*argc*/, char** argv) {
  const std::filesystem::path game = std::filesystem::absolute(argv[0]).parent_path() / "roadtest";
  if (!std::filesystem::exists(game)) {
    std::fprintf(stderr, "exambench: the game program is not beside this one: %s\n", game.string().c_str());
    return 1;
  }
  const auto scratch = std::filesystem::temp_directory_path() / ("exambench-" + std::to_string(getpid()));
  json drives = json::array();
  for (const Drive& d : kDrives) drives.push_back(RunDrive(game, d, scratch));
  std::filesystem::remove_all(scratch);
  std::cout << json{{"target_ratio", 500}, {"drives", drives}}.dump(1) << "\n";
  return 0;
}
