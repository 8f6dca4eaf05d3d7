// Offline start and loads from a scrambled package built with the real build side.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "engine/assets/AssetError.h"
#include "engine/assets/BundleReadStream.h"
#include "engine/assets/FileUtil.h"
#include "tests/engine/assets/AssetTestSupport.h"

namespace roadtest_test {
namespace {
using ::testing::HasSubstr;

class OfflinePackage : public AssetFixture {};

TEST_F(OfflinePackage, StartsAndLoadsSyncAndAsyncFromScrambledBundles) {
  auto build = BuildBuiltin(SamplePackage());
  // Stored bytes are scrambled: the plain text does not appear in the file.
  const auto& templates = *build.manifest.FindBundle(build.manifest.Find("CarBase")->bundle->fileName);
  const std::string stored = ReadFileText(build.packageFolder / templates.fileName);
  EXPECT_EQ(stored.find("CarBase"), std::string::npos);

  auto system = MakeSystem();
  auto& package = StartPackage(*system, Offline());
  EXPECT_EQ(system->DefaultPackage(), &package);
  EXPECT_EQ(system->GetPackage("DefaultPackage"), &package);
  EXPECT_EQ(system->GetPackage("Other"), nullptr);
  EXPECT_EQ(package.PackageVersion(), "v1");
  EXPECT_EQ(package.BuiltinRootFolder(), dataFolder / "Packages" / "DefaultPackage");
  EXPECT_EQ(package.SandboxRootFolder(), persistentFolder / "Packages" / "DefaultPackage");

  auto sync = package.LoadAssetSync("CarBase");
  ASSERT_EQ(sync.Status(), OperationStatus::Succeed) << sync.Error();
  EXPECT_EQ(Text(sync.Bytes()), R"({"name":"CarBase"})");
  EXPECT_EQ(sync.Type(), "document");

  // Nothing has loaded this clip's bundle yet, so the handle starts as Processing and needs the
  // system pumped. A load from a bundle already in memory is done at once, as the release test
  // below shows.
  auto async = package.LoadAssetAsync("背景音乐", "clip");
  EXPECT_EQ(async.Status(), OperationStatus::Processing);
  // Starts at a value no real progress has, so a callback that never ran cannot pass for a
  // finished one.
  float lastProgress = -1;
  bool called = false;
  async.OnCompleted([&] { called = true; lastProgress = async.Progress(); });
  ASSERT_TRUE(PumpUntil(*system, [&] { return async.IsDone(); }));
  ASSERT_TRUE(async.Succeeded()) << async.Error();
  EXPECT_TRUE(called);
  EXPECT_FLOAT_EQ(lastProgress, 1.0f);
  EXPECT_EQ(Text(async.Bytes()), "RIFF....WAVEfake clip");

  // Two asynchronous loads from one bundle that is not in memory share the one read.
  auto scene = package.LoadSceneAsync("Home");
  // Requested before any pumping, so this load arrives while the scene's load is still pending.
  auto passenger = package.LoadAssetAsync("PassengerBase");
  ASSERT_TRUE(PumpUntil(*system, [&] { return scene.IsDone() && passenger.IsDone(); }));
  EXPECT_TRUE(scene.Succeeded()) << scene.Error();
  EXPECT_TRUE(passenger.Succeeded()) << passenger.Error();
}

TEST_F(OfflinePackage, FailedLoadsSayWhy) {
  BuildBuiltin(SamplePackage());
  auto system = MakeSystem();
  auto& early = system->CreatePackage("DefaultPackage");
  // Loading before the package has started is refused in the call itself: the handle has failed
  // without a pump.
  auto before = early.LoadAssetAsync("CarBase");
  EXPECT_EQ(before.Status(), OperationStatus::Failed);
  EXPECT_THAT(before.Error(), HasSubstr("not initialised"));
  auto init = early.InitializeAsync(Offline());
  ASSERT_TRUE(PumpUntil(*system, [&] { return init->IsDone(); }));

  struct Case {
    std::string address, type, message;
  } cases[] = {
      {"Nope", "", "has no asset at address 'Nope'"},
      {"CarBase", "clip", "is a 'document', not a 'clip'"},
      {"CarBase", "scene", "is a 'document', not a 'scene'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.address + "/" + c.type);
    // Each case goes through both load paths, and the asynchronous handle is checked without
    // pumping. An unknown address or a wrong type must therefore be refused from the manifest at
    // the call, not after a bundle read.
    for (auto handle : {early.LoadAssetSync(c.address, c.type), early.LoadAssetAsync(c.address, c.type)}) {
      EXPECT_EQ(handle.Status(), OperationStatus::Failed);
      EXPECT_THAT(handle.Error(), HasSubstr(c.message));
      EXPECT_EQ(handle.Data(), nullptr);
    }
  }
  // The offline package has no remote side.
  auto version = early.RequestPackageVersionAsync();
  // Also checked without pumping: offline mode refuses the request at once, while the downloader
  // below is still created and simply has nothing to fetch.
  EXPECT_EQ(version->Status(), OperationStatus::Failed);
  EXPECT_THAT(version->Error(), HasSubstr("offline"));
  EXPECT_EQ(early.CreateResourceDownloader(10, 3, 60)->TotalDownloadCount(), 0);
}

TEST_F(OfflinePackage, ReleaseEndsTheHandleButSharedDataLives) {
  BuildBuiltin(SamplePackage());
  auto system = MakeSystem();
  auto& package = StartPackage(*system, Offline());
  auto first = package.LoadAssetSync("CarBase");
  // A copy refers to the same load as the original, so releasing either ends both. A second load
  // call gives a separate handle that merely shares the data.
  auto copy = first;
  auto again = package.LoadAssetAsync("CarBase");
  EXPECT_TRUE(again.Succeeded());  // in memory: done at once
  EXPECT_EQ(first.Data(), again.Data());

  // Holds the data itself rather than a handle, so the bytes and the address stay readable after
  // both handles have been released.
  auto kept = first.Data();
  copy.Release();
  EXPECT_FALSE(first.IsValid());  // one release frees it for every copy
  EXPECT_EQ(first.Data(), nullptr);
  EXPECT_TRUE(again.IsValid());  // another load's handle is its own
  again.Release();
  EXPECT_EQ(Text(kept->Bytes()), R"({"name":"CarBase"})");
  EXPECT_EQ(kept->Address(), "CarBase");

  // A handle released before its load finished never delivers data.
  auto late = package.LoadAssetAsync("Home");
  late.Release();
  // A released load must still reach its done state; otherwise code waiting for it would hang.
  ASSERT_TRUE(PumpUntil(*system, [&] { return late.IsDone(); }));
  EXPECT_EQ(late.Data(), nullptr);
  EXPECT_FALSE(AssetHandle().IsValid());
}

TEST_F(OfflinePackage, AnAssetUnloadsByAddressOnlyOnceNothingUsesIt) {
  BuildBuiltin(SamplePackage());
  auto system = MakeSystem();
  auto& package = StartPackage(*system, Offline());
  EXPECT_FALSE(package.IsAssetLoaded("CarBase"));
  // Success here means "not in memory afterwards", so an address that was never loaded also
  // answers true.
  EXPECT_TRUE(package.TryUnloadUnusedAsset("CarBase")) << "what is not loaded is unloaded already";

  auto car = package.LoadAssetSync("CarBase");
  auto home = package.LoadAssetSync("Home");
  ASSERT_TRUE(car.Succeeded() && home.Succeeded());
  EXPECT_FALSE(package.TryUnloadUnusedAsset("CarBase")) << "a valid handle uses it";
  EXPECT_TRUE(package.IsAssetLoaded("CarBase"));
  EXPECT_EQ(Text(car.Bytes()), R"({"name":"CarBase"})") << "a refused unload leaves the handle as it was";

  // Two kinds of use block an unload: a valid handle and a shared pointer to the data. They are
  // given up one at a time, with an attempt after each, to show that either alone is enough to
  // refuse.
  auto kept = car.Data();
  car.Release();
  EXPECT_FALSE(package.TryUnloadUnusedAsset("CarBase")) << "a copy of its data still uses it";
  kept.reset();
  EXPECT_TRUE(package.TryUnloadUnusedAsset("CarBase"));
  EXPECT_FALSE(package.IsAssetLoaded("CarBase"));
  EXPECT_TRUE(package.IsAssetLoaded("Home")) << "only that address is unloaded";
  // Refused because the handle taken on Home above is still valid.
  EXPECT_FALSE(package.TryUnloadUnusedAsset("Home"));

  auto again = package.LoadAssetSync("CarBase");
  EXPECT_TRUE(again.Succeeded()) << "an unloaded address loads again";
  EXPECT_EQ(Text(again.Bytes()), R"({"name":"CarBase"})");
}

struct Document {
  std::string text;
};

TEST_F(OfflinePackage, DecodersMakeOneSharedObjectPerAsset) {
  BuildBuiltin(SamplePackage());
  auto system = MakeSystem();
  int decoded = 0;
  // Registered before the package starts and loads anything. The counter shows how often decoding
  // really runs, which comparing pointers alone would not.
  system->Decoders().Register<Document>("document", [&](const AssetData& data) {
    ++decoded;
    return std::make_shared<Document>(Document{data.Text()});
  });
  // The return type is spelled out because the body only throws; a deduced type would be void and
  // would not fit a decoder that returns a shared pointer.
  system->Decoders().Register<Document>("clip", [](const AssetData&) -> std::shared_ptr<Document> {
    throw AssetError("no audio here");
  });
  auto& package = StartPackage(*system, Offline());

  auto a = package.LoadAssetSync("CarBase");
  auto b = package.LoadAssetAsync("CarBase");
  ASSERT_NE(a.Get<Document>(), nullptr);
  // Same pointer, not just equal text: two loads of one address share one decoded object. The
  // count of 1 below confirms that neither the second handle nor the repeated Get calls decoded
  // again.
  EXPECT_EQ(a.Get<Document>(), b.Get<Document>());
  EXPECT_EQ(a.Get<Document>()->text, R"({"name":"CarBase"})");
  EXPECT_EQ(a.Get<int>(), nullptr);  // a typed accessor of another type answers none
  EXPECT_EQ(decoded, 1);
  EXPECT_EQ(package.LoadAssetSync("Home").Object(), nullptr);  // no decoder for scenes

  auto clip = package.LoadAssetSync("背景音乐");
  // An exception from a decoder does not escape the load call. It becomes a failed handle whose
  // error joins the decoder's message with the asset's address.
  EXPECT_EQ(clip.Status(), OperationStatus::Failed);
  EXPECT_THAT(clip.Error(), HasSubstr("no audio here"));
  EXPECT_THAT(clip.Error(), HasSubstr("背景音乐"));
}

TEST_F(OfflinePackage, WrongKeyOrDamagedBundleFailsNamingTheBundle) {
  struct Case {
    const char* name;
    std::uint8_t key;
    // Changes the bundle's stored bytes in place, between the build and the start of the package;
    // the wrong key case leaves them alone and differs only in the key used for reading.
    std::function<void(std::vector<std::uint8_t>&)> damage;
  };
  const std::vector<Case> cases = {
      {"wrong key", kTestKey ^ 0x01, [](std::vector<std::uint8_t>&) {}},
      {"flipped byte", kTestKey, [](std::vector<std::uint8_t>& b) { b[b.size() / 2] ^= 0x40; }},
      {"cut short", kTestKey, [](std::vector<std::uint8_t>& b) { b.resize(b.size() - 3); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case builds afresh, so damage done by the one before cannot carry over.
    fs::remove_all(dataFolder);
    auto build = BuildBuiltin(SamplePackage());
    const std::string bundleName = build.manifest.Find("CarBase")->bundle->fileName;
    const fs::path file = build.packageFolder / bundleName;
    auto bytes = ReadFileBytes(file);
    c.damage(bytes);
    WriteFileAtomic(file, std::span<const std::uint8_t>(bytes));

    auto system = MakeSystem();
    auto& package = StartPackage(*system, Offline(c.key));
    auto sync = package.LoadAssetSync("CarBase");
    // A different asset of the same bundle, so both load paths meet the same damage and both
    // errors must name that bundle.
    auto async = package.LoadAssetAsync("PassengerBase");
    ASSERT_TRUE(PumpUntil(*system, [&] { return async.IsDone(); }));
    for (const auto& handle : {sync, async}) {
      EXPECT_EQ(handle.Status(), OperationStatus::Failed);
      EXPECT_THAT(handle.Error(), HasSubstr(bundleName));
      EXPECT_THAT(handle.Error(), HasSubstr("content check"));
    }
  }
}

TEST_F(OfflinePackage, TheBundleCheckComparesSizeAndBothCrcsOfEveryBundle) {
  struct Case {
    const char* name;
    std::uint8_t key;
    std::function<void(const fs::path&)> damage;
    const char* message;  // empty: the check passes
  };
  // Turns a change of bytes into a change of a file, so the table can mix byte edits with cases
  // that delete the file or leave it be. The change is captured by value because the returned
  // lambda outlives this call.
  const auto rewrite = [](std::function<void(std::vector<std::uint8_t>&)> change) {
    return [change](const fs::path& file) {
      auto bytes = ReadFileBytes(file);
      change(bytes);
      WriteFileAtomic(file, std::span<const std::uint8_t>(bytes));
    };
  };
  // The messages show which check reports first. A shortened file has other bytes too, yet fails
  // on size; a flipped byte keeps the size and fails the check of the stored file. With the wrong
  // key the stored file is intact, so only the check of the unscrambled content can notice.
  const std::vector<Case> cases = {
      {"intact", kTestKey, [](const fs::path&) {}, ""},
      {"wrong key", kTestKey ^ 0x01, [](const fs::path&) {}, "failed its content check"},
      {"flipped byte", kTestKey, rewrite([](auto& b) { b[b.size() / 2] ^= 0x40; }), "failed its file check"},
      {"cut short", kTestKey, rewrite([](auto& b) { b.resize(b.size() - 3); }), "failed its size check"},
      {"empty", kTestKey, rewrite([](auto& b) { b.clear(); }), "failed its size check"},
      {"deleted", kTestKey, [](const fs::path& f) { fs::remove(f); }, "is missing"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dataFolder);
    auto build = BuildBuiltin(SamplePackage());
    // Only this one bundle is damaged and nothing has been loaded from it, so the check must go
    // through the package's bundles by itself to find it.
    const std::string bundleName = build.manifest.Find("背景音乐")->bundle->fileName;
    c.damage(build.packageFolder / bundleName);

    auto system = MakeSystem();
    auto& package = StartPackage(*system, Offline(c.key));  // the manifest alone is read
    auto check = package.VerifyBundlesAsync();
    ASSERT_TRUE(PumpUntil(*system, [&] { return check->IsDone(); }));
    if (!*c.message) {
      EXPECT_TRUE(check->Succeeded()) << check->Error();
      continue;
    }
    EXPECT_EQ(check->Status(), OperationStatus::Failed);
    EXPECT_THAT(check->Error(), HasSubstr(bundleName));
    EXPECT_THAT(check->Error(), HasSubstr(c.message));
    EXPECT_THAT(check->Error(), HasSubstr((build.packageFolder / bundleName).string())) << "the file at fault";
  }
  // The system is never pumped here, so the refusal must be ready when the call returns.
  auto idle = MakeSystem()->CreatePackage("DefaultPackage").VerifyBundlesAsync();
  EXPECT_EQ(idle->Status(), OperationStatus::Failed) << "nothing to check before the start";
}

TEST_F(OfflinePackage, InitialisationRefusals) {
  auto system = MakeSystem();
  auto& package = system->CreatePackage("DefaultPackage");
  EXPECT_THROW(system->CreatePackage("DefaultPackage"), PackageError);
  // Package names become folder names below "Packages", so a name that climbs out of that folder
  // is refused.
  EXPECT_THROW(system->CreatePackage("../Escape"), PackageError);

  InitializeParameters web;
  web.mode = PlayMode::Web;
  auto refused = package.InitializeAsync(web);
  // An unsupported mode is refused at the call, whereas the missing build below is found only by
  // pumping, once the start tries to read its files.
  EXPECT_EQ(refused->Status(), OperationStatus::Failed);
  EXPECT_THAT(refused->Error(), HasSubstr("web play mode is not supported"));

  // Nothing built yet: the error names the missing file.
  auto missing = package.InitializeAsync(Offline());
  ASSERT_TRUE(PumpUntil(*system, [&] { return missing->IsDone(); }));
  EXPECT_EQ(missing->Status(), OperationStatus::Failed);
  EXPECT_THAT(missing->Error(), HasSubstr("DefaultPackage.version"));
  EXPECT_FALSE(package.IsInitialized());

  // A failed start may be retried; a second start of a started package is refused.
  BuildBuiltin(SamplePackage());
  auto ok = package.InitializeAsync(Offline());
  ASSERT_TRUE(PumpUntil(*system, [&] { return ok->IsDone(); }));
  EXPECT_TRUE(ok->Succeeded()) << ok->Error();
  auto twice = package.InitializeAsync(Offline());
  EXPECT_EQ(twice->Status(), OperationStatus::Failed);
  EXPECT_THAT(twice->Error(), HasSubstr("already initialised"));
}

TEST_F(OfflinePackage, EditorSimulationReadsAnUnscrambledBuild) {
  auto input = SamplePackage();
  input.key = 0;
  auto build = BuildPackage(input, root / "simulated");
  auto system = MakeSystem();
  InitializeParameters params;
  params.mode = PlayMode::EditorSimulation;
  // Points straight at the built package, which lies under its own folder instead of the one the
  // offline tests read from.
  params.simulationRoot = build.packageFolder;
  auto& package = StartPackage(*system, params);
  EXPECT_EQ(Text(package.LoadAssetSync("Home").Bytes()), R"({"scene":"Home"})");
}

}  // namespace
}  // namespace roadtest_test
