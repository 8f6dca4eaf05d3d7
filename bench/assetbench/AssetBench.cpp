// assetbench: how long start-up tasks 2 and 4 take on the build's data folder, and what one
// load of every asset of the package costs. Prints figures; never fails on them.
//
//   assetbench [--runs N] [--data DIR]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetRuntime.h"
#include "engine/core/App.h"
#include "engine/store/DataFolder.h"
#include "engine/tasks/Scheduler.h"
#include "game/assets/ConfigModel.h"
#include "game/assets/InitializePackage.h"
#include "game/assets/RegisterAssetComponents.h"
#include "game/core/GameArchitecture.h"
#include "game/core/RegisterCoreComponents.h"
#include "game/flow/RegisterFlowComponents.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

// Reads the clock again on each call, so a figure ends at the moment Ms is called and not when its
// value is stored or printed.
double Ms(Clock::time_point from) { return std::chrono::duration<double, std::milli>(Clock::now() - from).count(); }

struct Figures {
  std::vector<double> values;
  void Add(double v) { values.push_back(v); }
  // Sorts a copy, so values keeps the order of the runs. With an even count it takes the upper of
  // the two middle values: for 4 runs that is index 2 of the sorted list, not an average. With no
  // values it gives 0.
  double Median() const {
    auto v = values;
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
  }
  double Min() const { return values.empty() ? 0.0 : *std::min_element(values.begin(), values.end()); }
};

// Runs a task to its end, frame by frame; returns the frames it took and whether it failed.
struct Ran {
  int frames = 0;
  std::string error;
};

// The parameters are taken by value because a coroutine outlives the call that starts it: the task
// is moved into the coroutine's frame, and the shared pointers keep error and done alive even if
// RunTask has returned by then. done is set after the catch, so a task that throws a
// std::exception ends the caller's wait just as a successful one does.
engine::tasks::Task<void> Catch(engine::tasks::Task<void> task, std::shared_ptr<std::string> error, std::shared_ptr<bool> done) {
  try {
    co_await task;
  } catch (const std::exception& e) {
    *error = e.what();
  }
  *done = true;
}

// Hands the wrapped task to the scheduler and then turns the app's frame loop by hand, since
// nothing else here runs frames. If done is already set before the loop, frames stays 0. The bound
// of 10000 frames keeps a task that never ends from hanging the bench.
Ran RunTask(engine::App& app, engine::tasks::Task<void> task) {
  auto error = std::make_shared<std::string>();
  auto done = std::make_shared<bool>(false);
  engine::tasks::Scheduler::Get().Forget(Catch(std::move(task), error, done));
  Ran ran;
  while (!*done && ran.frames < 10000) {
    app.RunFrame();
    ++ran.frames;
  }
  ran.error = *error;
  return ran;
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 5;
  // Arguments are read as key and value pairs, hence the step of 2 and the test on i + 1. atoi
  // gives 0 for text that is not a number, and max turns that into one run, so the loop below runs
  // at least once.
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string key = argv[i];
    if (key == "--runs") runs = std::max(1, std::atoi(argv[i + 1]));
    else if (key == "--data") engine::DataFolder::SetReadOnly(argv[i + 1]);
    else {
      std::fprintf(stderr, "usage: assetbench [--runs N] [--data DIR]\n");
      return 2;
    }
  }
  const fs::path scratch = fs::temp_directory_path() / "roadtest-assetbench";
  fs::create_directories(scratch);
  // Points the persistent folder at a scratch directory before any component is registered or any
  // App exists, so what the runs save there goes with the scratch directory at the end.
  engine::DataFolder::SetPersistent(scratch);
  RegisterCoreComponents();
  RegisterFlowComponents();
  RegisterAssetComponents();

  // These live outside the loop: the Figures gather one value per run, while the frame counts and
  // package totals are overwritten and show the last run.
  Figures tables, start, syncAll, asyncAll, syncCached;
  int tableFrames = 0, startFrames = 0, asyncFrames = 0;
  std::size_t assetCount = 0, bundleCount = 0;
  std::uint64_t bundleBytes = 0;
  std::map<std::string, int> byType;

  for (int run = 0; run < runs; ++run) {
    // The reset comes before the new App, and the App is local to the loop body, so it is
    // destroyed at the end of the run and the next one boots another.
    GameArchitecture::ResetForTests();
    engine::App app;

    auto t0 = Clock::now();
    // The tables are read before the package starts, the order of the tasks' numbers. The time
    // covers whole frames, so it includes whatever else the app does in them.
    const Ran config = RunTask(app, GameArchitecture::Interface().GetModel<ConfigModel>().InitConfig());
    tables.Add(Ms(t0));
    tableFrames = config.frames;
    if (!config.error.empty()) {
      std::fprintf(stderr, "assetbench: tables: %s\n", config.error.c_str());
      return 1;
    }

    auto& initializer = app.CreateObject("Main").AddComponent<InitializePackage>();
    t0 = Clock::now();
    const Ran package = RunTask(app, initializer.Init());
    start.Add(Ms(t0));
    startFrames = package.frames;
    if (!package.error.empty()) {
      std::fprintf(stderr, "assetbench: package: %s\n", package.error.c_str());
      return 1;
    }

    const auto* manifest = initializer.package->Manifest();
    std::vector<std::string> addresses;
    bundleCount = manifest->bundles.size();
    // Totals restart with each run; without this, five runs would report five times the package's
    // size.
    bundleBytes = 0;
    byType.clear();
    for (const auto& bundle : manifest->bundles) {
      bundleBytes += bundle.fileSize;
      for (const auto& asset : bundle.assets) {
        addresses.push_back(asset.address);
        ++byType[asset.type];
      }
    }
    assetCount = addresses.size();

    // Every asset once, synchronously: each bundle is read, checked and unscrambled once
    // (the handles keep it), each asset decoded once.
    std::vector<engine::assets::AssetHandle> held;
    t0 = Clock::now();
    for (const auto& address : addresses) {
      // The handle is stored before it is tested, so its error text can be read from held.back(),
      // and the handle stays in held for the cached pass.
      held.push_back(initializer.package->LoadAssetSync(address));
      if (!held.back().Succeeded()) {
        std::fprintf(stderr, "assetbench: %s\n", held.back().Error().c_str());
        return 1;
      }
    }
    syncAll.Add(Ms(t0));

    // The same again while the data is held: what a cached load costs.
    t0 = Clock::now();
    // The returned handles are dropped at once; the ones in held are what keep the data loaded
    // during this pass.
    for (const auto& address : addresses) (void)initializer.package->LoadAssetSync(address);
    syncCached.Add(Ms(t0));
    // Lets go of the synchronous handles before the asynchronous pass, which would otherwise find
    // the data still held and measure cached loads.
    for (auto& h : held) h.Release();
    held.clear();

    // Every asset once, all started together on the workers, until the last one lands.
    t0 = Clock::now();
    for (const auto& address : addresses) held.push_back(initializer.package->LoadAssetAsync(address));
    asyncFrames = 0;
    // The list is scanned again before each frame, so the end is noticed on a frame boundary and
    // the time is rounded up to the frame in which the last load landed.
    while (std::any_of(held.begin(), held.end(), [](const auto& h) { return !h.IsDone(); }) && asyncFrames < 10000) {
      app.RunFrame();
      ++asyncFrames;
    }
    asyncAll.Add(Ms(t0));
  }

  std::printf("assetbench: %d runs on %s\n", runs, engine::DataFolder::ReadOnly().string().c_str());
  std::printf("  package: %zu bundles, %.2f MB, %zu assets (", bundleCount, static_cast<double>(bundleBytes) / (1024.0 * 1024.0),
              assetCount);
  // Puts a comma before each entry but the first, as in "3 a, 5 b". byType is a std::map, so the
  // types print in name order, the same from run to run.
  bool first = true;
  for (const auto& [type, count] : byType) {
    std::printf("%s%d %s", first ? "" : ", ", count, type.c_str());
    first = false;
  }
  std::printf(")\n");
  std::printf("  read the three tables (task 2):     median %8.3f ms, best %8.3f ms, %d frames\n", tables.Median(),
              tables.Min(), tableFrames);
  std::printf("  start the package offline (task 4): median %8.3f ms, best %8.3f ms, %d frames\n", start.Median(),
              start.Min(), startFrames);
  std::printf("  load every asset once, sync:        median %8.3f ms, best %8.3f ms\n", syncAll.Median(), syncAll.Min());
  std::printf("  load every asset once, async:       median %8.3f ms, best %8.3f ms, %d frames\n", asyncAll.Median(),
              asyncAll.Min(), asyncFrames);
  std::printf("  load every asset again, held:       median %8.3f ms, best %8.3f ms\n", syncCached.Median(),
              syncCached.Min());
  std::error_code ec;
  // The error_code overload reports a failed delete through ec instead of throwing, so leftovers
  // in the scratch directory cannot spoil a finished bench.
  fs::remove_all(scratch, ec);
  return 0;
}
