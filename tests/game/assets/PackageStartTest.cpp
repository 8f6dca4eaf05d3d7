// Starting "DefaultPackage" (start-up task 4): offline from the build's real package and from
// small packed ones, and every way the start or a load can fail.
#include <algorithm>
#include <fstream>
#include <span>

#include "engine/assets/AssetError.h"
#include "engine/assets/FileUtil.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/audio/AudioClip.h"
#include "game/assets/PackageClips.h"
#include "tests/game/assets/GameAssetsFixture.h"

namespace assettest {
namespace {
using ::testing::HasSubstr;

// These tests run InitializePackage against a package on disk and judge the outcome by three
// things: the component's own fields, the error its coroutine ends with, and the lines in the log.
// Apart from the first, they write a small package with content.Pack, or leave the data folder
// without one. A test that needs a second package drops the app, changes the files and then makes
// a new app, so each start meets only the files meant for it.
class PackageStart : public GameAssetsTest {};

// Walks the manifest of the started package and loads each listed asset by address, so an asset
// added to the build is covered here without a change to the test.
TEST_F(PackageStart, TheBuiltPackageStartsOfflineAndEveryAssetLoadsThroughTheBundleStream) {
  // Must come before StartPackage, because the start looks for its package under the data folder
  // set at that moment.
  engine::DataFolder::SetReadOnly(testsupport::BuiltDataFolder());
  InitializePackage& initializer = StartPackage();
  ASSERT_NE(initializer.package, nullptr);
  auto& system = engine::assets::AssetRuntime::Get().System();
  EXPECT_EQ(system.DefaultPackage(), initializer.package);
  EXPECT_EQ(initializer.playMode, AssetPlayMode::Offline);
  // Only the beginning of each log line is compared, so the version text that follows the last
  // prefix may change from build to build.
  for (const char* line : {"开始初始化ab资源", "package是空的", "单机运行模式初始化", "获取包裹的内置文件根路径",
                           "Init resource package version : "}) {
    EXPECT_TRUE(log->HasPrefix(line)) << line;
  }

  const auto* manifest = initializer.package->Manifest();
  ASSERT_NE(manifest, nullptr);
  int assets = 0;
  std::vector<engine::assets::AssetHandle> held;  // keeps each bundle in memory: read once
  for (const auto& bundle : manifest->bundles) {
    // The files on disk are scrambled: a plain bundle would not pass the content check.
    std::ifstream file(initializer.package->BuiltinRootFolder() / bundle.fileName, std::ios::binary);
    // The stream only proves that the file named by the manifest exists and opens. Its contents
    // are judged by the loads below.
    ASSERT_TRUE(file.good()) << bundle.fileName;
    for (const auto& asset : bundle.assets) {
      ++assets;
      auto sync = initializer.package->LoadAssetSync(asset.address);
      held.push_back(sync);
      ASSERT_TRUE(sync.Succeeded()) << asset.address << ": " << sync.Error();
      // Success and a decoded object are checked apart, since a load may succeed and still carry
      // no object when nothing decodes that asset type.
      EXPECT_NE(sync.Object(), nullptr) << asset.address << " (" << asset.type << ") has a decoder";
      if (asset.type == "clip") {
        auto clip = sync.Get<engine::AudioClip>();
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->Name(), asset.address);
        EXPECT_GT(clip->Length(), 0.0);
      }
    }
  }
  // Without this count a manifest with no assets would pass, because the loops above would have
  // nothing to check.
  EXPECT_GT(assets, 0) << "the built package holds assets";

  // Letting go of the handles lets the bundles leave memory, so the load below has to go back to
  // the file.
  held.clear();
  // Asynchronous loads of a fresh bundle read finish within a frame or two of the frame loop.
  const auto& first = manifest->bundles.front().assets.front();
  auto async = initializer.package->LoadAssetAsync(first.address);
  EXPECT_TRUE(RunUntil([&] { return async.IsDone(); }, 3));
  EXPECT_TRUE(async.Succeeded()) << async.Error();
}

// Damage is tried at two moments: before the start, where the start itself must refuse the
// package, and after it, where the start has already passed the file and the load must notice.
TEST_F(PackageStart, AWrongKeyOrAFlippedByteFailsTheStartOrTheLoadNamingTheBundle) {
  content.Template("Wheel_1002", R"({"name": "Wheel"})");
  content.Clip("tip_chime");
  // Inverts the lowest bit of one byte in place. The length stays the same, so a comparison of
  // sizes cannot be what catches the damage. The seek before the write is needed twice over: the
  // read has moved the position on by one, and a file stream needs a seek between reading and
  // writing.
  const auto flip = [](const fs::path& file, std::uint64_t at) {
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    f.seekg(static_cast<std::streamoff>(at));
    char byte = 0;
    f.read(&byte, 1);
    f.seekp(static_cast<std::streamoff>(at));
    byte = static_cast<char>(byte ^ 0x01);
    f.write(&byte, 1);
  };

  struct Case {
    const char* what;
    std::uint8_t key;
    bool flip;
    const char* check;
  };
  // The two cases meet different checks. A package packed with another key has files that agree
  // with their own manifest, so the fault only shows once the content is unscrambled. A flipped
  // byte makes the stored file itself disagree with the manifest. XOR with 0x5A changes four bits
  // of the key, so the result differs from KEY whatever KEY is.
  for (const Case c : {Case{"wrong key", static_cast<std::uint8_t>(BundleStream::KEY ^ 0x5A), false, "failed its content check"},
                       Case{"flipped byte", BundleStream::KEY, true, "failed its file check"}}) {
    SCOPED_TRACE(c.what);
    // The app of the previous round goes first, so that nothing from it is still using the files
    // about to be deleted.
    app.reset();
    fs::remove_all(dataFolder);
    const auto built = content.Pack(dataFolder, c.key);
    const auto& bundle = built.manifest.bundles.front();
    // Half the size lands well inside the file: a bundle of 101 bytes is changed at offset 50.
    if (c.flip) flip(built.packageFolder / bundle.fileName, bundle.fileSize / 2);
    app = std::make_unique<engine::App>();
    // The start checks every bundle before anything loads from it.
    auto out = RunToEnd(app->CreateObject("Main").AddComponent<InitializePackage>().Init());
    EXPECT_THAT(out->error, HasSubstr(bundle.fileName));
    EXPECT_THAT(out->error, HasSubstr(c.check));
  }

  // A file damaged after the start still fails its load, naming the bundle.
  app.reset();
  fs::remove_all(dataFolder);
  const auto built = content.Pack(dataFolder, BundleStream::KEY);
  const auto& bundle = built.manifest.bundles.front();
  app = std::make_unique<engine::App>();
  StartPackage();
  // No asset has been loaded since the start, so the next load is the one that reads the changed
  // bytes.
  flip(built.packageFolder / bundle.fileName, bundle.fileSize / 2);
  const std::string address = bundle.assets.front().address;
  auto sync = Package().LoadAssetSync(address);
  EXPECT_FALSE(sync.Succeeded());
  EXPECT_THAT(sync.Error(), HasSubstr(bundle.fileName));
  EXPECT_THAT(sync.Error(), HasSubstr("wrong key or damaged file"));

  // The same address by the asynchronous route has to finish and report the failure, not stay
  // pending for ever.
  auto async = Package().LoadAssetAsync(address);
  ASSERT_TRUE(RunUntil([&] { return async.IsDone(); }, 5));
  EXPECT_FALSE(async.Succeeded());
  EXPECT_THAT(async.Error(), HasSubstr(bundle.fileName));
}


// PackageClips::Load answers a failure with a null clip and does not throw, so the log line is
// what tells a broken clip from a silent one.
TEST_F(PackageStart, AClipThatCannotBeLoadedIsSaidNotDropped) {
  content.Clip("tip_chime");
  const auto built = content.Pack(dataFolder, BundleStream::KEY);
  StartPackage();
  // Both conditions must hold for a single line: it begins with the failure text (rfind from
  // position 0 only matches at the front) and it contains the given name. A name that turns up in
  // some unrelated line does not count.
  const auto said = [&](const std::string& what) {
    return std::any_of(log->lines.begin(), log->lines.end(), [&](const std::string& l) {
      return l.rfind("音效加载失败：", 0) == 0 && l.find(what) != std::string::npos;
    });
  };
  // The bundle damaged after the start: the clip loads as nothing, and the error names the file.
  const auto bundle = built.manifest.Find("tip_chime")->bundle;
  const fs::path file = built.packageFolder / bundle->fileName;
  auto bytes = engine::assets::ReadFileBytes(file);
  // One changed bit in the middle keeps the size as the manifest has it, so only a check of the
  // bytes can find it.
  bytes[bytes.size() / 2] ^= 0x01;
  engine::assets::WriteFileAtomic(file, std::span<const std::uint8_t>(bytes));
  EXPECT_EQ(PackageClips::Load("tip_chime"), nullptr);
  EXPECT_TRUE(said(bundle->fileName)) << "the bundle at fault is named";
  // An address the package does not have.
  EXPECT_EQ(PackageClips::Load("no_such_clip"), nullptr);
  // The earlier failure cannot satisfy this, since its line is about the other clip.
  EXPECT_TRUE(said("no_such_clip"));
}

TEST_F(PackageStart, AFailedStartFailsTheTaskWithTheFileAtFault) {
  // No package in the data folder at all.
  auto missing = RunToEnd(app->CreateObject("Main").AddComponent<InitializePackage>().Init());
  EXPECT_THAT(missing->error, HasSubstr("DefaultPackage"));
  EXPECT_THAT(missing->error, HasSubstr("DefaultPackage.version"));
  // A package whose start failed must not be handed out as the started one.
  EXPECT_EQ(engine::assets::AssetRuntime::Get().StartedDefaultPackage(), nullptr);

  // A version file naming a manifest that is not there.
  app.reset();
  content.Template("A", R"({"name": "A"})");
  const auto built = content.Pack(dataFolder, BundleStream::KEY);
  // The manifest's name is built from the version: version "7" would give DefaultPackage_7.json.
  // The version file stays in place, so the start gets as far as looking for this name.
  fs::remove(built.packageFolder / ("DefaultPackage_" + built.manifest.packageVersion + ".json"));
  app = std::make_unique<engine::App>();
  auto noManifest = RunToEnd(app->CreateObject("Main").AddComponent<InitializePackage>().Init());
  EXPECT_THAT(noManifest->error, HasSubstr("DefaultPackage_" + built.manifest.packageVersion + ".json"));
}

// Init and InitPackage differ in one point that matters here: InitPackage takes the play mode as
// it is set, while Init puts it back to Offline first.
TEST_F(PackageStart, TheWebModeIsRefusedBeforeAnythingChanges) {
  content.Template("A", R"({"name": "A"})");
  content.Pack(dataFolder, BundleStream::KEY);
  auto& initializer = app->CreateObject("Main").AddComponent<InitializePackage>();
  initializer.playMode = AssetPlayMode::Web;
  // Called directly, since going through Init would replace the Web mode before it could be
  // refused.
  auto out = RunToEnd(initializer.InitPackage());
  EXPECT_THAT(out->error, HasSubstr("play mode 3"));
  EXPECT_EQ(initializer.package, nullptr);
  auto& system = engine::assets::AssetRuntime::Get().System();
  EXPECT_EQ(system.GetPackage("DefaultPackage"), nullptr) << "no package was made";

  // Init always starts offline, whatever the component was set to.
  auto started = RunToEnd(initializer.Init());
  // The same component is used again, which also shows that the refusal left nothing behind to
  // block a later start.
  EXPECT_EQ(started->error, "");
  EXPECT_EQ(initializer.playMode, AssetPlayMode::Offline);
  EXPECT_NE(system.DefaultPackage(), nullptr);
}

TEST_F(PackageStart, EditorSimulationReadsAnUnscrambledBuildNamedByTheSetting) {
  content.Template("A", R"({"name": "FromSimulation"})");
  const fs::path simulation = root / "simulation";
  content.Pack(simulation, 0);  // key 0: stored as it is
  // Has to be set before InitPackage runs. The value is the package's own folder, two levels below
  // the folder given to Pack, not that folder itself.
  engine::Settings::Override(InitializePackage::kSimulationSetting,
                             (simulation / "Packages" / "DefaultPackage").string());
  auto& initializer = app->CreateObject("Main").AddComponent<InitializePackage>();
  initializer.playMode = AssetPlayMode::EditorSimulation;
  auto out = RunToEnd(initializer.InitPackage());
  ASSERT_EQ(out->error, "");
  EXPECT_TRUE(log->Has("编辑器下的模拟模式初始化"));
  auto handle = initializer.package->LoadAssetSync("A");
  ASSERT_TRUE(handle.Succeeded()) << handle.Error();
  // The name is found only in the document packed above, so it proves which build the asset was
  // read from.
  EXPECT_EQ(handle.Get<engine::assets::ObjectTemplate>()->Document()["name"], "FromSimulation");
}

}  // namespace
}  // namespace assettest
