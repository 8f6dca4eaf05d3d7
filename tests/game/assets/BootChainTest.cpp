// The boot chain through the game's own runner: the six tasks from the build's data folder,
// and a start-up that stops with an error naming the file when a table or the package is bad.
#include <fstream>
#include <functional>
#include <sstream>
#include <utility>

#include "game/app/CommandLine.h"
#include "game/app/GameRunner.h"
#include "game/assets/ConfigModel.h"
#include "tests/game/assets/GameAssetsFixture.h"

namespace assettest {
namespace {
using ::testing::HasSubstr;

// Starts the whole game through GameRunner::Run against the build's data folder and against
// damaged copies of it, then checks the exit code, the error text and the log. A test makes a data
// folder under the scratch root, mostly links to the build with only the changed file real, and
// hands it to Boot. Boot points the process-wide DataFolder at it, resets the game statics, runs
// headless for at most 300 frames and returns a Result. A test that looks at log lines creates its
// LogCapture before calling Boot, since only lines logged while it lives are kept.
class BootChain : public ::testing::Test {
 public:
  struct Result {
    int code = -1;
    std::string errors;
    // Stays -1 when the runner's callback never sees the boot done, which is how the failure tests
    // tell that no boot finished.
    long bootFrame = -1;  // the frame in which the boot finished
    bool tablesLoaded = false;
    bool packageStarted = false;
  };

  void SetUp() override {
    root = testsupport::ScratchFolder();
    // Fixed answers for network and locale keep the outcome independent of the machine that runs
    // the test.
    engine::NetworkReachability::SetProbe([] { return engine::Reachability::ViaLocalAreaNetwork; });
    engine::SystemLanguageInfo::SetLocaleOverride("en_US.UTF-8");
  }
  void TearDown() override {
    engine::NetworkReachability::SetProbe(nullptr);
    engine::SystemLanguageInfo::SetLocaleOverride("");
    ResetGameStatics();
    // Boot leaves the process-wide data folder pointing into this test's scratch folder, so it
    // goes back to the built one for whatever runs next.
    engine::DataFolder::SetReadOnly(testsupport::BuiltDataFolder());
  }

  // `name` becomes the run's own --data-dir under `root`. It has to differ from other runs in the
  // same test and from the name of a prepared data folder, which is why callers add "-run".
  Result Boot(const fs::path& dataFolder, const std::string& name) {
    engine::DataFolder::SetReadOnly(dataFolder);
    ResetGameStatics();
    Result r;
    const auto options = CommandLine::Parse({"--headless", "--frames", "300", "--data-dir", (root / name).string()});
    std::ostringstream errors;
    // Answers false until Main::bootDone is set, then records the state in that same frame, while
    // the app is still running. When the start fails first, the fields of `r` keep their initial
    // values.
    r.code = GameRunner::Run(options, errors, [&r] {
      if (!Main::bootDone) return false;
      r.bootFrame = static_cast<long>(engine::App::Current().time().frameCount);
      r.tablesLoaded = GameArchitecture::Interface().GetModel<ConfigModel>().tables != nullptr;
      auto* runtime = engine::assets::AssetRuntime::Find();
      r.packageStarted = runtime && runtime->StartedDefaultPackage();
      return true;
    });
    r.errors = errors.str();
    return r;
  }

  // A copy of the build's data folder (linked) with the table folder copied, so one file can be broken.
  fs::path DataWithOwnTables(const std::string& name) {
    const fs::path data = root / name;
    // Config must not become a link, or the copy below and the later damage would reach through it
    // into the build. Only its "bytes" folder is filled in again.
    MirrorFolder(testsupport::BuiltDataFolder(), data, {"Config"});
    fs::create_directories(data / "Config");
    fs::copy(testsupport::BuiltDataFolder() / "Config" / "bytes", data / "Config" / "bytes", fs::copy_options::recursive);
    return data;
  }

  // A copy of the build's data folder (linked) whose bundle with `group` in its name is
  // copied and then changed by `damage` (nothing given: the bundle is deleted). Returns the
  // folder and the bundle's file name.
  std::pair<fs::path, std::string> DataWithDamagedBundle(const std::string& name, const std::string& group,
                                                         const std::function<void(const fs::path&)>& damage) {
    const fs::path data = root / name;
    MirrorFolder(testsupport::BuiltDataFolder(), data, {"Packages"});
    const fs::path from = testsupport::BuiltDataFolder() / "Packages" / "DefaultPackage";
    const fs::path to = data / "Packages" / "DefaultPackage";
    // Packages and DefaultPackage are real folders here and only the entries inside are links, so
    // a single bundle can be swapped without touching the build.
    MirrorFolder(from, to);
    std::string bundle;
    for (const auto& entry : fs::directory_iterator(from)) {
      const std::string file = entry.path().filename().string();
      // The underscores on both sides keep a group name from matching as part of a longer word.
      // Should several bundles match, each is damaged and the last one seen is the name returned.
      if (file.find("_" + group + "_") == std::string::npos || entry.path().extension() != ".bundle") continue;
      bundle = file;
      // Removing a link leaves its target alone. It has to go before the copy, because copy_file
      // refuses an existing destination by default.
      fs::remove(to / file);
      if (damage) {
        fs::copy_file(entry.path(), to / file);
        damage(to / file);
      }
    }
    // An ASSERT cannot be used in a function that returns a value, so a missing bundle is only
    // recorded here and the caller carries on.
    EXPECT_FALSE(bundle.empty()) << "no " << group << " bundle in the build";
    return {data, bundle};
  }

  fs::path root;
};

TEST_F(BootChain, TheStartUpTasksRunInOrderFromTheBuiltDataFolder) {
  LogCapture log;
  const Result first = Boot(testsupport::BuiltDataFolder(), "first");
  ASSERT_EQ(first.code, 0) << first.errors;
  EXPECT_GT(first.bootFrame, 0) << "the boot finished";
  EXPECT_TRUE(first.tablesLoaded);
  EXPECT_TRUE(first.packageStarted);
  EXPECT_TRUE(log.Has("初始化任务总数6"));
  // IndexOf gives the position of the first log line that starts with the text, or -1. Positions
  // that never fall prove the order. The progress values are the finished share of six tasks: 4/6
  // is 0.6666667 and 5/6 is 0.8333333.
  std::vector<long> order;
  for (const char* line : {"读取数据", "开始初始化配置表", "配置表初始化完成", "开始初始化多语言", "开始初始化ab资源",
                           "已完成任务：4/6进度0.6666667", "已完成任务：5/6进度0.8333333", "已完成任务：6/6进度1"}) {
    order.push_back(log.IndexOf(line));
    EXPECT_GE(order.back(), 0) << line;
  }
  EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));

  const Result second = Boot(testsupport::BuiltDataFolder(), "second");
  EXPECT_EQ(second.bootFrame, first.bootFrame) << "a headless boot takes the same frames every time";
}

TEST_F(BootChain, ABrokenTableStopsTheStartNamingTheFile) {
  const fs::path data = DataWithOwnTables("broken-table");
  const fs::path table = data / "Config" / "bytes" / "lb_caritem.bytes";
  // This works on a real copy; resize_file follows links and would otherwise cut the build's own
  // table.
  fs::resize_file(table, fs::file_size(table) / 2);
  LogCapture log;
  const Result r = Boot(data, "broken-table-run");
  EXPECT_EQ(r.code, 1);
  EXPECT_THAT(r.errors, HasSubstr("start-up failed"));
  EXPECT_THAT(r.errors, HasSubstr("lb_caritem.bytes"));
  EXPECT_FALSE(log.Has("开始初始化多语言")) << "no later task starts";
  EXPECT_EQ(r.bootFrame, -1);
}

TEST_F(BootChain, AMissingTableOrPackageStopsTheStartNamingWhatIsMissing) {
  struct Case {
    const char* name;
    // Builds the folder when its case runs, not when the list is made, and takes the fixture as an
    // argument because the lambdas capture nothing.
    std::function<fs::path(BootChain&)> make;
    std::vector<std::string> mentions;
    // Start of the last progress line expected. A missing table fails the second task, so 1/6 is
    // the last; a missing package fails the fourth, so 3/6 is.
    const char* lastDone;
  };
  const std::vector<Case> cases{
      {"missing-table",
       [](BootChain& t) {
         auto data = t.DataWithOwnTables("missing-table");
         fs::remove(data / "Config" / "bytes" / "lb_wheelitem.bytes");
         return data;
       },
       {"lb_wheelitem.bytes", "cannot be fetched"}, "已完成任务：1/6"},
      {"missing-package",
       [](BootChain& t) {
         const fs::path data = t.root / "missing-package";
         MirrorFolder(testsupport::BuiltDataFolder(), data, {"Packages"});
         return data;
       },
       {"DefaultPackage", "DefaultPackage.version"}, "已完成任务：3/6"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path data = c.make(*this);
    LogCapture log;
    const Result r = Boot(data, std::string(c.name) + "-run");
    EXPECT_EQ(r.code, 1);
    for (const auto& m : c.mentions) EXPECT_THAT(r.errors, HasSubstr(m));
    EXPECT_TRUE(log.HasPrefix(c.lastDone)) << "the tasks before it ran";
    EXPECT_FALSE(log.HasPrefix("已完成任务：4/6"));
  }
}

TEST_F(BootChain, ADamagedEmptyOrMissingBundleStopsTheStartNamingTheFileAndTheCheck) {
  const auto flipByte = [](const fs::path& file) {
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    f.seekg(static_cast<std::streamoff>(fs::file_size(file) / 2));
    char byte = 0;
    f.read(&byte, 1);
    // The read moved the position on by one, so it is set back to the same byte. A seek is also
    // required between reading and writing on one file stream.
    f.seekp(static_cast<std::streamoff>(fs::file_size(file) / 2));
    // Flips one bit, for example 0x40 to 0x41. The length stays the same, so the size check passes
    // and the file check has to catch it.
    byte = static_cast<char>(byte ^ 0x01);
    f.write(&byte, 1);
  };
  const auto empty = [](const fs::path& file) { fs::resize_file(file, 0); };
  struct Case {
    const char* group;
    std::function<void(const fs::path&)> damage;
    const char* check;
  };
  // A nullptr becomes an empty std::function, which DataWithDamagedBundle takes as leaving the
  // bundle deleted.
  const std::vector<Case> cases{
      {"clips", flipByte, "failed its file check"},
      {"clips", empty, "failed its size check"},
      {"clips", nullptr, "is missing"},
      {"panels", flipByte, "failed its file check"},
      {"panels", empty, "failed its size check"},
      {"panels", nullptr, "is missing"},
  };
  int n = 0;
  for (const auto& c : cases) {
    // The counter keeps folder names apart, as each group comes three times: clips-0 to clips-2,
    // then panels-3 to panels-5.
    const std::string name = std::string(c.group) + "-" + std::to_string(n++);
    SCOPED_TRACE(name + ": " + c.check);
    const auto [data, bundle] = DataWithDamagedBundle(name, c.group, c.damage);
    LogCapture log;
    const Result r = Boot(data, name + "-run");
    EXPECT_EQ(r.code, 1);
    EXPECT_THAT(r.errors, HasSubstr("start-up failed"));
    EXPECT_THAT(r.errors, HasSubstr(bundle));
    EXPECT_THAT(r.errors, HasSubstr(c.check));
    EXPECT_TRUE(log.HasPrefix("已完成任务：3/")) << "the tasks before the package ran";
    EXPECT_FALSE(log.HasPrefix("已完成任务：4/")) << "nothing after it";
    EXPECT_EQ(r.bootFrame, -1);
  }
}

TEST_F(BootChain, AShippedFileTooDeepOrBeyondRangeStopsTheStartNamingIt) {
  const fs::path from = testsupport::BuiltDataFolder() / "Packages" / "DefaultPackage";
  std::string manifestName;
  for (const auto& entry : fs::directory_iterator(from))
    if (entry.path().extension() == ".json") manifestName = entry.path().filename().string();
  ASSERT_FALSE(manifestName.empty()) << "no package manifest in the build";
  struct Case {
    const char* name;
    const char* folder;  // of the data folder, copied so that `file` can be replaced
    std::string file;
    std::string text;
    const char* says;
  };
  // As many closing as opening brackets, so the JSON is well formed and only its depth can be
  // refused. The 1e400 in the first case is likewise valid JSON but beyond a double, which ends
  // near 1.8e308.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  const std::vector<Case> cases{
      {"manifest-overflow", "Packages/DefaultPackage", manifestName, R"({"packageName":"DefaultPackage","size":1e400})",
       "number overflow parsing '1e400'"},
      {"manifest-deep", "Packages/DefaultPackage", manifestName, "{\"bundles\":" + deep + "}", "nested deeper than"},
      {"boot-scene-deep", "Boot", "Boot.json", "{\"roots\":" + deep + "}", "nested deeper than"},
      {"tip-overlay-deep", "Boot", "UITip.json", "{\"name\":\"UITip\",\"children\":" + deep + "}", "nested deeper than"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path data = root / c.name;
    const fs::path folder = data / c.folder;
    // Each level down to the file is a folder of links, so only the file itself is new.
    std::vector<std::string> levels;
    for (const auto& part : fs::path(c.folder)) levels.push_back(part.string());
    fs::path at = data, source = testsupport::BuiltDataFolder();
    // Runs one step past the last level. For "Packages/DefaultPackage" step 0 links all but
    // Packages, step 1 all but DefaultPackage, and step 2 all but the file itself.
    for (std::size_t i = 0; i <= levels.size(); ++i) {
      MirrorFolder(source, at, {i < levels.size() ? levels[i] : c.file});
      if (i < levels.size()) {
        source /= levels[i];
        at /= levels[i];
      }
    }
    // No link of this name exists, so a new file is made instead of writing through to the build.
    // The temporary stream closes at the end of the statement, before Boot reads the file.
    std::ofstream(folder / c.file) << c.text;
    const Result r = Boot(data, std::string(c.name) + "-run");
    EXPECT_EQ(r.code, 1);
    // The files in Boot fail while the boot scene is read, with a message of their own, while the
    // manifest fails inside a start-up task.
    EXPECT_THAT(r.errors, HasSubstr(std::string(c.folder) == "Boot" ? "the boot scene cannot be read" : "start-up failed"));
    EXPECT_THAT(r.errors, HasSubstr(c.file));
    EXPECT_THAT(r.errors, HasSubstr(c.says));
    EXPECT_EQ(r.bootFrame, -1);
  }
}

}  // namespace
}  // namespace assettest
