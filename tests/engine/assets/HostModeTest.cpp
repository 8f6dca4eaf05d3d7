// Host mode against a loopback HTTP server: version request, manifest update, downloads with
// their checks and retries, and cache clearing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/AssetError.h"
#include "engine/assets/Crc32.h"
#include "engine/assets/FileUtil.h"
#include "tests/engine/assets/AssetTestSupport.h"
#include "tests/engine/assets/LoopbackHttpServer.h"

namespace roadtest_test {
namespace {
using ::testing::HasSubstr;

constexpr const char* kRemoteFolder = "/CDN/PC/v1.0";

class HostMode : public AssetFixture {
 protected:
  // The built-in v1 package has to exist before Host() is called, because ListQuery reads the file
  // list once, in its constructor. The remote folder is still empty here and Publish fills it
  // later, so the server has to read files when they are requested.
  void SetUp() override {
    AssetFixture::SetUp();
    BuildBuiltin(SamplePackage(R"({"name":"CarBase"})", "v1"));
    remoteFolder = root / "remote";
    server.ServeFolder(kRemoteFolder, remoteFolder);
  }

  // Publishes a package version on the server.
  PackageBuildResult Publish(const std::string& carBaseText, const std::string& version) {
    // Clearing first leaves exactly one version on the server, so a test cannot pass by fetching a
    // file from an earlier Publish.
    fs::remove_all(remoteFolder);
    return BuildPackage(SamplePackage(carBaseText, version), remoteFolder);
  }

  InitializeParameters Host() {
    InitializeParameters params;
    params.mode = PlayMode::Host;
    params.decryption = std::make_shared<XorDecryption>(kTestKey);
    params.builtinQuery = std::make_shared<ListQuery>(dataFolder);
    // Both addresses are the same, so a request that moves on to the second one still reaches this
    // server and the failures queued for that path.
    const std::string base = server.BaseUrl() + kRemoteFolder;
    params.remote = std::make_shared<BaseUrlRemoteServices>(base, base);
    return params;
  }

  // A failed ASSERT returns only from this helper, not from the calling test, which goes on to its
  // own checks with the failure recorded. It must return void for ASSERT_TRUE to compile.
  template <class Op>
  void Wait(AssetSystem& system, const std::shared_ptr<Op>& op) {
    ASSERT_TRUE(PumpUntil(system, [&] { return op->IsDone(); }, 10.0));
  }

  std::string Path(const std::string& file) const { return std::string(kRemoteFolder) + "/" + file; }

  // The cache and temp paths are spelled out here rather than asked from the package, so a change
  // in the folder layout shows up as a failing test.
  fs::path CacheFolder() const { return persistentFolder / "Packages" / "DefaultPackage" / "CacheFiles"; }
  fs::path TempFolder() const { return persistentFolder / "Packages" / "DefaultPackage" / "Temp"; }

  // Starts host mode and brings the manifest to `version`; asserts each step succeeds.
  AssetPackage& StartAndUpdate(AssetSystem& system, const std::string& version) {
    // The package always starts on a version it has locally, and only the update moves it to the
    // remote one. EXPECT is used below because the function returns a reference, which the ASSERT
    // macros do not allow.
    auto& package = StartPackage(system, Host());
    auto update = package.UpdatePackageManifestAsync(version);
    Wait(system, update);
    EXPECT_TRUE(update->Succeeded()) << update->Error();
    return package;
  }

  LoopbackHttpServer server;
  fs::path remoteFolder;
};

TEST_F(HostMode, UpdateDownloadsOnlyTheChangedBundleAndSavesTheVersion) {
  // Publishing v2 changes only CarBase, so of the three bundles just the templates one differs
  // from v1. Its name is taken from the build result because it follows from the content and
  // cannot be written down here.
  auto published = Publish(R"({"name":"CarBase","v":2})", "v2");
  const std::string changed = published.manifest.Find("CarBase")->bundle->fileName;

  auto system = MakeSystem();
  auto& package = StartPackage(*system, Host());
  EXPECT_EQ(package.PackageVersion(), "v1");

  auto version = package.RequestPackageVersionAsync(true, 5.0);
  Wait(*system, version);
  ASSERT_TRUE(version->Succeeded()) << version->Error();
  EXPECT_EQ(version->PackageVersion(), "v2");
  const auto requests = server.Requests();
  ASSERT_FALSE(requests.empty());
  EXPECT_THAT(requests.back(), HasSubstr("DefaultPackage.version?t="));  // no cache may answer

  auto update = package.UpdatePackageManifestAsync(version->PackageVersion(), false, 5.0);
  Wait(*system, update);
  ASSERT_TRUE(update->Succeeded()) << update->Error();
  EXPECT_EQ(package.PackageVersion(), "v2");

  // The arguments are how many files load at once, how many retries each file gets and the timeout
  // in seconds.
  auto downloader = package.CreateResourceDownloader(10, 3, 5.0);
  ASSERT_EQ(downloader->TotalDownloadCount(), 1);  // the clip and scene bundles are built in
  EXPECT_EQ(downloader->Items()[0].fileName, changed);
  EXPECT_EQ(downloader->TotalDownloadBytes(), published.manifest.FindBundle(changed)->fileSize);
  downloader->BeginDownload();
  Wait(*system, downloader);
  ASSERT_TRUE(downloader->Succeeded()) << downloader->Error();
  EXPECT_FLOAT_EQ(downloader->Progress(), 1.0f);
  EXPECT_EQ(downloader->CurrentDownloadCount(), 1);
  // The file must have moved from the temp folder to the cache, leaving nothing behind; a partial
  // file therefore never carries a cached name.
  EXPECT_TRUE(fs::exists(CacheFolder() / changed));
  EXPECT_TRUE(fs::is_empty(TempFolder()));

  EXPECT_EQ(Text(package.LoadAssetSync("CarBase").Bytes()), R"({"name":"CarBase","v":2})");
  EXPECT_TRUE(package.LoadAssetSync("背景音乐").Succeeded());  // from the data folder
  // The update changes only the running package. Without this call the sandbox has no version file
  // and the next start would begin from the built-in v1 again.
  update->SavePackageVersion();
  EXPECT_EQ(ReadFileText(package.SandboxRootFolder() / "DefaultPackage.version"), "v2");

  // The next start uses the saved version and the cache, without the server.
  system.reset();
  // The counter is read after the first system is gone, so an equal count further down proves that
  // start, load and verification needed no request at all.
  const auto before = server.Requests().size();
  auto next = MakeSystem();
  auto& again = StartPackage(*next, Host());
  EXPECT_EQ(again.PackageVersion(), "v2");
  EXPECT_EQ(Text(again.LoadAssetSync("CarBase").Bytes()), R"({"name":"CarBase","v":2})");
  EXPECT_EQ(again.CreateResourceDownloader(10, 3, 5.0)->TotalDownloadCount(), 0);
  EXPECT_EQ(server.Requests().size(), before);
  // Verification passes here with the cache intact, which makes the damaged run below a real
  // contrast.
  auto check = again.VerifyBundlesAsync();
  Wait(*next, check);
  EXPECT_TRUE(check->Succeeded()) << check->Error();

  // A cached copy damaged on disk does not stop the start: it goes, to be downloaded again.
  {
    auto bytes = ReadFileBytes(CacheFolder() / changed);
    // Flipping one bit in the middle keeps the file's size, so a size check alone would miss the
    // damage and only a checksum can find it.
    bytes[bytes.size() / 2] ^= 0x10;
    WriteFileAtomic(CacheFolder() / changed, std::span<const std::uint8_t>(bytes));
  }
  // The previous system is destroyed before another opens the same persistent folder, so that
  // nothing it holds in memory or keeps open can influence the new one.
  next.reset();
  auto third = MakeSystem();
  auto& damaged = StartPackage(*third, Host());
  auto recheck = damaged.VerifyBundlesAsync();
  Wait(*third, recheck);
  EXPECT_TRUE(recheck->Succeeded()) << recheck->Error();
  // Verification succeeds by deleting the bad copy, not by reporting an error. The downloader
  // created afterwards then counts that bundle as missing again.
  EXPECT_FALSE(fs::exists(CacheFolder() / changed));
  EXPECT_EQ(damaged.CreateResourceDownloader(10, 3, 5.0)->TotalDownloadCount(), 1);
}

TEST_F(HostMode, ANewVersionWithTheSameBundlesNeedsNoDownload) {
  // The content equals the built-in v1 and only the version differs. Bundles are matched by file,
  // not by package version, so the v3 manifest is satisfied by what is already in the data folder.
  Publish(R"({"name":"CarBase"})", "v3");
  auto system = MakeSystem();
  auto& package = StartAndUpdate(*system, "v3");
  auto downloader = package.CreateResourceDownloader(10, 3, 5.0);
  EXPECT_EQ(downloader->TotalDownloadCount(), 0);
  EXPECT_EQ(downloader->TotalDownloadBytes(), 0u);
  downloader->BeginDownload();
  // With nothing to fetch the operation is finished as soon as it begins. No Update has run in
  // between, so a caller that checks straight away must not be left waiting.
  EXPECT_TRUE(downloader->Succeeded());
  EXPECT_FALSE(fs::exists(package.SandboxRootFolder() / "DefaultPackage.version"));  // not saved
  for (const auto& target : server.Requests()) EXPECT_THAT(target, ::testing::Not(HasSubstr(".bundle")));
}

TEST_F(HostMode, ServerFailuresFailTheStepAndKeepTheVersion) {
  Publish(R"({"name":"CarBase","v":2})", "v2");
  struct Case {
    const char* name;
    std::function<void()> arrange;
    bool versionStep;  // else the manifest step
    const char* message;
  };
  // Two failures are queued per path, so a step that asks again at the second address still fails.
  // The timeout case delays the answer by 3000 ms against the 0.5 s allowed below. The "../v2"
  // case arrives with status 200, so it can be refused only for its text.
  const std::vector<Case> cases = {
      {"version 404", [&] { server.FailNext(Path("DefaultPackage.version"), 2, 404); }, true, "HTTP 404"},
      {"version 500", [&] { server.FailNext(Path("DefaultPackage.version"), 2, 500); }, true, "HTTP 500"},
      {"version timeout", [&] { server.Set(Path("DefaultPackage.version"), {200, "v2", 3000}); }, true, "timed out"},
      {"unsafe version", [&] { server.Set(Path("DefaultPackage.version"), {200, "../v2", 0}); }, true, "not a plain"},
      {"manifest 404", [&] { server.FailNext(Path("DefaultPackage_v2.json"), 2, 404); }, false, "HTTP 404"},
      {"manifest 500", [&] { server.FailNext(Path("DefaultPackage_v2.json"), 2, 500); }, false, "HTTP 500"},
      {"manifest not JSON", [&] { server.Set(Path("DefaultPackage_v2.json"), {200, "<html>", 0}); }, false,
       "not valid JSON"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.arrange();
    // Removing the persistent folder makes each case start from the built-in v1; otherwise a
    // manifest saved by an earlier case could change the outcome.
    fs::remove_all(persistentFolder);
    auto system = MakeSystem();
    auto& package = StartPackage(*system, Host());
    // The two steps return different operation types. Holding either through the base class lets
    // the checks below serve both.
    std::shared_ptr<AsyncOperation> op;
    if (c.versionStep) {
      op = package.RequestPackageVersionAsync(true, 0.5);
    } else {
      op = package.UpdatePackageManifestAsync("v2", true, 0.5);
    }
    Wait(*system, op);
    EXPECT_EQ(op->Status(), OperationStatus::Failed);
    EXPECT_THAT(op->Error(), HasSubstr(c.message));
    // A failed step must leave the package usable on the version it had, not halfway between two.
    EXPECT_EQ(package.PackageVersion(), "v1");
    // Fixed answers and queued failures are separate settings and both must be undone. A count of
    // 0 drops failures that were never used up, which would otherwise hit the next case and give
    // it the wrong message.
    server.Remove(Path("DefaultPackage.version"));
    server.Remove(Path("DefaultPackage_v2.json"));
    server.FailNext(Path("DefaultPackage.version"), 0, 200);
    server.FailNext(Path("DefaultPackage_v2.json"), 0, 200);
  }
}

TEST_F(HostMode, HostileFileNamesInARemoteManifestAreRefused) {
  // As this goes into JSON text, the doubled backslash reaches the parser as a single one, a\b.
  for (const std::string name : {"../x", "a/b", "a\\\\b", ".."}) {
    SCOPED_TRACE(name);
    const std::string manifest = R"({"packageName":"DefaultPackage","packageVersion":"v9","bundles":[{"fileName":")" +
                                 name + R"(","fileSize":4,"fileCrc":"00000000","contentCrc":"00000000","assets":[]}]})";
    server.Set(Path("DefaultPackage_v9.json"), {200, manifest, 0});
    server.Set(std::string(kRemoteFolder) + "/x", {200, "evil", 0});
    fs::remove_all(persistentFolder);
    auto system = MakeSystem();
    auto& package = StartPackage(*system, Host());
    auto update = package.UpdatePackageManifestAsync("v9", false, 5.0);
    Wait(*system, update);
    EXPECT_EQ(update->Status(), OperationStatus::Failed);
    EXPECT_THAT(update->Error(), HasSubstr("unsafe file name"));
    EXPECT_EQ(package.PackageVersion(), "v1");
    // The v1 manifest is still in force and all its bundles are built in, so an empty list shows
    // that nothing of the refused manifest was taken over.
    EXPECT_EQ(package.CreateResourceDownloader(10, 3, 5.0)->TotalDownloadCount(), 0);
    // Joined to a folder one level below the sandbox root, the name ../x would end up exactly
    // here.
    EXPECT_FALSE(fs::exists(package.SandboxRootFolder() / "x"));
  }
}

TEST_F(HostMode, DownloadRetriesAFailingFile) {
  auto published = Publish(R"({"name":"CarBase","v":2})", "v2");
  const std::string file = published.manifest.Find("CarBase")->bundle->fileName;
  // One first attempt plus the retries bounds the requests. Two failures with three retries need 3
  // requests, the third succeeding before the allowance is used up; ten failures with two retries
  // stop after 1 + 2 = 3; with no failures a single request is enough even with no retries.
  struct Case {
    int failures, retries;
    bool succeeds;
    int requests;
  } cases[] = {{2, 3, true, 3}, {10, 2, false, 3}, {0, 0, true, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.failures) + " failures, " + std::to_string(c.retries) + " retries");
    fs::remove_all(persistentFolder);
    server.FailNext(Path(file), c.failures, 500);
    // The server's counter runs on across the cases, so only the difference from this point
    // belongs to the current one.
    const int before = server.RequestCount(Path(file));
    auto system = MakeSystem();
    auto& package = StartAndUpdate(*system, "v2");
    auto downloader = package.CreateResourceDownloader(10, c.retries, 5.0);
    downloader->BeginDownload();
    Wait(*system, downloader);
    EXPECT_EQ(downloader->Succeeded(), c.succeeds) << downloader->Error();
    EXPECT_EQ(server.RequestCount(Path(file)) - before, c.requests);
    EXPECT_EQ(fs::exists(CacheFolder() / file), c.succeeds);
    if (!c.succeeds) {
      EXPECT_THAT(downloader->Error(), HasSubstr(file));
      EXPECT_THAT(downloader->Error(), HasSubstr("after 3 attempts"));
      EXPECT_THAT(downloader->Error(), HasSubstr("HTTP 500"));
      EXPECT_TRUE(fs::is_empty(TempFolder()));
      // CarBase also exists in the built-in v1, but the active v2 manifest names another bundle.
      // The load must report that bundle as missing and not quietly return the old content.
      auto load = package.LoadAssetSync("CarBase");
      EXPECT_THAT(load.Error(), HasSubstr("not downloaded"));
    }
    // The ten-failure case uses only three, so seven would be left to fail the next case, which
    // expects success at the first request.
    server.FailNext(Path(file), 0, 200);
  }
}

TEST_F(HostMode, ADownloadThatDoesNotMatchTheManifestIsNeverCached) {
  auto published = Publish(R"({"name":"CarBase","v":2})", "v2");
  const std::string file = published.manifest.Find("CarBase")->bundle->fileName;
  const auto good = ReadFileText(remoteFolder / file);
  struct Case {
    const char* name;
    int status;
    std::string body;
    const char* message;
    int delayMs = 0;
  };
  std::string flipped = good;
  // One flipped bit leaves the length right, so this body passes the size check and only the CRC
  // can reject it. The "short" case is the counterpart, one byte under the declared size.
  flipped[flipped.size() / 2] ^= 0x01;
  // The stalled case serves the correct body 3000 ms late against a 0.3 s timeout, so its only
  // fault is the delay. The other cases leave delayMs at 0.
  const std::vector<Case> cases = {
      {"CRC mismatch", 200, flipped, "CRC"},
      {"short", 200, good.substr(0, good.size() - 1), "expected"},
      {"missing", 404, "", "HTTP 404"},
      {"stalled", 200, good, "timed out", 3000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(persistentFolder);
    // Only the bundle's path is overridden, so the manifest still comes from the published folder
    // and the update succeeds. Setting the path again replaces the previous case's answer, which
    // is why no cleanup follows.
    server.Set(Path(file), {c.status, c.body, c.delayMs});
    auto system = MakeSystem();
    auto& package = StartAndUpdate(*system, "v2");
    // Without retries the first error is the final one, so the message belongs to the fault set up
    // by this case.
    auto downloader = package.CreateResourceDownloader(10, 0, 0.3);
    downloader->BeginDownload();
    Wait(*system, downloader);
    EXPECT_EQ(downloader->Status(), OperationStatus::Failed);
    EXPECT_THAT(downloader->Error(), HasSubstr(c.message));
    EXPECT_THAT(downloader->Error(), HasSubstr(file));
    EXPECT_FALSE(fs::exists(CacheFolder() / file));
    // A rejected body must leave the temp folder as well, or a later attempt might build on bad
    // bytes.
    EXPECT_TRUE(fs::is_empty(TempFolder()));
  }
}

TEST_F(HostMode, ClearingTheCacheKeepsOnlyWhatTheManifestUses) {
  auto published = Publish(R"({"name":"CarBase","v":2})", "v2");
  const std::string file = published.manifest.Find("CarBase")->bundle->fileName;
  auto system = MakeSystem();
  auto& package = StartAndUpdate(*system, "v2");
  auto downloader = package.CreateResourceDownloader(10, 3, 5.0);
  downloader->BeginDownload();
  Wait(*system, downloader);
  ASSERT_TRUE(downloader->Succeeded()) << downloader->Error();
  // Two leftovers are planted: a cached bundle the manifest does not name, and a temp file under a
  // name it does name. A temp file is rubbish whatever its name, so both count and the total is 2.
  WriteFileAtomic(CacheFolder() / "defaultpackage_templates_old.bundle", std::string("old"));
  WriteFileAtomic(TempFolder() / file, std::string("half"));

  auto clear = package.ClearUnusedCacheFilesAsync();
  Wait(*system, clear);
  ASSERT_TRUE(clear->Succeeded()) << clear->Error();
  EXPECT_EQ(clear->ClearedFileCount(), 2);
  EXPECT_TRUE(fs::exists(CacheFolder() / file));
  EXPECT_FALSE(fs::exists(CacheFolder() / "defaultpackage_templates_old.bundle"));
  EXPECT_TRUE(fs::is_empty(TempFolder()));
  // Loading after the clearing shows that the cached bundle still in use is not just present but
  // readable.
  EXPECT_TRUE(package.LoadAssetSync("CarBase").Succeeded());
}

TEST_F(HostMode, ManyFilesDownloadAtOnceWithProgress) {
  // A version where every bundle changed, so all three come from the server.
  fs::remove_all(remoteFolder);
  auto input = SamplePackage(R"({"name":"CarBase","v":4})", "v4");
  // One extra byte in the first asset of each group changes all three bundles, so none of the
  // built-in files fits the new manifest. Publish cannot be used here because it always packs the
  // plain sample.
  for (auto& group : input.groups) group.assets.front().bytes.push_back('!');
  auto published = BuildPackage(input, remoteFolder);
  auto system = MakeSystem();
  auto& package = StartAndUpdate(*system, "v4");
  // Three files with two allowed at once force the third to wait for a free place, which covers
  // the queue as well as the parallel downloads.
  auto downloader = package.CreateResourceDownloader(2, 0, 5.0);
  ASSERT_EQ(downloader->TotalDownloadCount(), 3);
  std::vector<float> progress;
  downloader->BeginDownload();
  // The condition runs before every Update and once more at the end, so it doubles as a sampler of
  // the progress, including the final value.
  ASSERT_TRUE(PumpUntil(*system, [&] {
    progress.push_back(downloader->Progress());
    return downloader->IsDone();
  }));
  ASSERT_TRUE(downloader->Succeeded()) << downloader->Error();
  // Progress may stand still between samples but must never fall, even when one file finishes and
  // the waiting one starts.
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
  EXPECT_EQ(downloader->CurrentDownloadBytes(), downloader->TotalDownloadBytes());
  for (const auto& bundle : published.manifest.bundles) EXPECT_TRUE(fs::exists(CacheFolder() / bundle.fileName));
  // The added byte makes this invalid JSON, yet it loads, because the package hands out the stored
  // bytes without interpreting them.
  EXPECT_EQ(Text(package.LoadAssetSync("Home").Bytes()), R"({"scene":"Home"}!)");
}

}  // namespace
}  // namespace roadtest_test
