#pragma once
// A fresh runtime over a scratch data folder for each test, the game's statics reset, log
// lines captured, and helpers to run tasks to their end frame by frame.
#include "../../support/GameStatics.h"
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/AssetRuntime.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/store/DataFolder.h"
#include "engine/store/Prefs.h"
#include "engine/store/Settings.h"
#include "engine/tasks/Scheduler.h"
#include "engine/tasks/Task.h"
#include "game/assets/BundleStream.h"
#include "game/assets/GameQueryServices.h"
#include "game/assets/InitializePackage.h"
#include "game/assets/RegisterAssetComponents.h"
#include "game/assets/SpriteTool.h"
#include "game/assets/StreamingAssetsHelper.h"
#include "game/core/GameArchitecture.h"
#include "game/core/LocalizationMgr.h"
#include "game/flow/Main.h"
#include "game/core/RegisterCoreComponents.h"
#include "game/flow/RegisterFlowComponents.h"
#include "tests/game/assets/AssetContent.h"
#include "tests/support/TestFolders.h"

namespace assettest {

struct LogCapture {
  std::vector<std::string> lines;
  LogCapture() {
    engine::Log::SetSink([this](engine::LogLevel, std::string_view m) { lines.emplace_back(m); });
  }
  ~LogCapture() { engine::Log::SetSink(nullptr); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  long Count(const std::string& line) const { return std::count(lines.begin(), lines.end(), line); }
  bool Has(const std::string& line) const { return Count(line) > 0; }
  bool HasPrefix(const std::string& prefix) const {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
  }
  long CountPrefix(const std::string& prefix) const {
    return std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
  }
  // Index of the first line equal to `line` (or starting with it), -1 when none.
  long IndexOf(const std::string& line) const {
    for (std::size_t i = 0; i < lines.size(); ++i)
      if (lines[i].rfind(line, 0) == 0) return static_cast<long>(i);
    return -1;
  }
};

// The end of a task run by the scheduler: its value, or the message it failed with.
template <class T>
struct Outcome {
  bool done = false;
  std::optional<T> value;
  std::string error;
};
template <>
struct Outcome<void> {
  bool done = false;
  std::string error;
};

namespace detail {
template <class T>
engine::tasks::Task<void> Capture(engine::tasks::Task<T> task, std::shared_ptr<Outcome<T>> out) {
  try {
    if constexpr (std::is_void_v<T>) {
      co_await task;
    } else {
      out->value.emplace(co_await task);
    }
  } catch (const std::exception& e) {
    out->error = e.what();
    if (out->error.empty()) out->error = "failed";
  }
  out->done = true;
}
}  // namespace detail

inline void ResetGameStatics() { testsupport::ResetGameStatics(); }

// Links everything of `from` into `to` except the names in `except` (data folders that
// differ from the built one in a file or two).
inline void MirrorFolder(const fs::path& from, const fs::path& to, const std::vector<std::string>& except = {}) {
  fs::create_directories(to);
  for (const auto& entry : fs::directory_iterator(from)) {
    const auto name = entry.path().filename().string();
    if (std::find(except.begin(), except.end(), name) != except.end()) continue;
    if (entry.is_directory()) {
      fs::create_directory_symlink(entry.path(), to / name);
    } else {
      fs::create_symlink(entry.path(), to / name);
    }
  }
}

class GameAssetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = testsupport::ScratchFolder();
    dataFolder = root / "data";
    persistentFolder = root / "persistent";
    content = ContentFolder(root / "source");
    fs::create_directories(dataFolder);
    fs::create_directories(persistentFolder);
    engine::DataFolder::SetReadOnly(dataFolder);
    engine::DataFolder::SetPersistent(persistentFolder);
    engine::NetworkReachability::SetProbe([] { return engine::Reachability::ViaLocalAreaNetwork; });
    engine::SystemLanguageInfo::SetLocaleOverride("en_US.UTF-8");
    ResetGameStatics();
    RegisterCoreComponents();
    RegisterFlowComponents();
    RegisterAssetComponents();
    log = std::make_unique<LogCapture>();
    app = std::make_unique<engine::App>();
  }

  void TearDown() override {
    app.reset();
    log.reset();
    engine::NetworkReachability::SetProbe(nullptr);
    engine::SystemLanguageInfo::SetLocaleOverride("");
    ResetGameStatics();
    engine::DataFolder::SetReadOnly(testsupport::BuiltDataFolder());
  }

  // Makes the data folder hold the real configuration tables of the build.
  void UseBuiltTables() {
    fs::create_directories(dataFolder / "Config");
    fs::copy(testsupport::BuiltDataFolder() / "Config" / "bytes", dataFolder / "Config" / "bytes",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  }

  template <class T>
  std::shared_ptr<Outcome<T>> Start(engine::tasks::Task<T> task) {
    auto out = std::make_shared<Outcome<T>>();
    engine::tasks::Scheduler::Get().Forget(detail::Capture<T>(std::move(task), out));
    return out;
  }

  // Runs frames until `done` answers true; false when `maxFrames` pass first.
  bool RunUntil(const std::function<bool()>& done, int maxFrames = 200) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      app->RunFrame();
    }
    return done();
  }

  template <class T>
  std::shared_ptr<Outcome<T>> RunToEnd(engine::tasks::Task<T> task, int maxFrames = 200) {
    auto out = Start(std::move(task));
    EXPECT_TRUE(RunUntil([&] { return out->done; }, maxFrames)) << "the task did not finish";
    return out;
  }

  // Packs `content` into the data folder and starts "DefaultPackage" offline on a boot-like
  // object; asserts it started.
  InitializePackage& StartPackage() {
    auto& initializer = app->CreateObject("Main").AddComponent<InitializePackage>();
    auto out = RunToEnd(initializer.Init());
    EXPECT_EQ(out->error, "");
    return initializer;
  }

  engine::assets::AssetPackage& Package() { return *engine::assets::AssetRuntime::Get().StartedDefaultPackage(); }

  fs::path root;
  fs::path dataFolder;
  fs::path persistentFolder;
  ContentFolder content{fs::path()};
  std::unique_ptr<LogCapture> log;
  std::unique_ptr<engine::App> app;
};

}  // namespace assettest
