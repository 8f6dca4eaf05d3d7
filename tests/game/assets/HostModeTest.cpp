// The host mode's update chain as the game runs it: the server address from the settings,
// the built-in file query, the log of each step, and when the version is saved. The asset
// layer's own host-mode behaviour (retries, checks, hostile names) is tested with it.
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/FileUtil.h"
#include "tests/engine/assets/LoopbackHttpServer.h"
#include "tests/game/assets/GameAssetsFixture.h"

namespace assettest {
namespace {
using ::testing::HasSubstr;

// Runs the package update against a loopback HTTP server and checks the requests, the log, the
// progress and the saved version. SetUp packs version v1 into the data folder as the built-in
// package and serves an empty place under /CDN/PC/v1.0. Publish packs a version into that place,
// so it has to be called before the run that should find it. RunHost then takes InitializePackage
// through the whole chain.
class HostMode : public GameAssetsTest {
 protected:
  // The base SetUp comes first because it creates the folders and `content` that the rest writes
  // to.
  void SetUp() override {
    GameAssetsTest::SetUp();
    content.Template("Car_1001", R"({"name": "OldCar"})");
    content.Clip("tip_chime");
    content.Pack(dataFolder, BundleStream::KEY, "v1");
    remoteData = root / "remote";
    server.ServeFolder("/CDN/PC/v1.0", remoteData / "Packages" / "DefaultPackage");
    engine::Settings::Override(InitializePackage::kServerSetting, server.BaseUrl());
  }

  // Packs the same content folder again with only the car template rewritten. The clip stays as it
  // was, so a new version differs from the built-in one in the car alone.
  void Publish(const std::string& carName, const std::string& version) {
    content.Template("Car_1001", R"({"name": ")" + carName + R"("})");
    content.Pack(remoteData, BundleStream::KEY, version);
  }

  // Calls InitPackage directly, because Init would set the play mode back to Offline and no update
  // would run.
  InitializePackage& RunHost() {
    auto& initializer = app->CreateObject("Main").AddComponent<InitializePackage>();
    initializer.playMode = AssetPlayMode::Host;
    initializer.downLoadProcess = [this](float p) { progress.push_back(p); };
    auto out = RunToEnd(initializer.InitPackage(), 100);
    EXPECT_EQ(out->error, "") << "host-mode failures never fail the start";
    return initializer;
  }

  // Lies in the persistent folder, apart from the built-in package, and is expected only after a
  // completed update.
  fs::path SavedVersion() const { return persistentFolder / "Packages" / "DefaultPackage" / "DefaultPackage.version"; }

  roadtest_test::LoopbackHttpServer server;
  fs::path remoteData;
  std::vector<float> progress;
};

TEST_F(HostMode, TheServerFolderFollowsTheSettingThePlatformAndTheVersion) {
  EXPECT_EQ(InitializePackage::GetHostServerURL(), server.BaseUrl() + "/CDN/PC/v1.0");
  InitializePackage::RemoteServices remote("http://a", "http://b");
  EXPECT_EQ(remote.GetRemoteMainURL("x.bundle"), "http://a/x.bundle");
  EXPECT_EQ(remote.GetRemoteFallbackURL("x.bundle"), "http://b/x.bundle");
}

TEST_F(HostMode, TheSameVersionNeedsNoDownloadAndSavesNothing) {
  Publish("OldCar", "v1");
  RunHost();
  EXPECT_TRUE(log->Has("联机运行模式初始化"));
  EXPECT_TRUE(log->Has("Updated package Version : v1"));
  const long none = log->IndexOf("没有需要下载的资源");
  ASSERT_GE(none, 0);
  // Both lines must be there and in this order; `none` is already known not to be -1.
  EXPECT_GT(log->IndexOf("更新情况False"), none);
  EXPECT_EQ(progress, std::vector<float>{1.0f});
  EXPECT_FALSE(fs::exists(SavedVersion()));
}

TEST_F(HostMode, ANewVersionDownloadsWhatChangedThenSavesTheVersion) {
  Publish("NewCar", "v2");
  auto& initializer = RunHost();
  EXPECT_TRUE(log->HasPrefix("更新资源清单成功v2"));
  EXPECT_TRUE(log->HasPrefix("需要下载的资源大小0.00M"));
  EXPECT_TRUE(log->Has("下载成功"));
  EXPECT_TRUE(log->Has("更新情况True"));
  EXPECT_EQ(progress, std::vector<float>{1.0f});
  ASSERT_TRUE(fs::exists(SavedVersion()));
  EXPECT_EQ(engine::assets::ReadFileText(SavedVersion()), "v2");
  // Which end of the manifest holds the car's bundle is left open, so the requests for both are
  // added up and exactly one is expected.
  EXPECT_EQ(server.RequestCount("/CDN/PC/v1.0/" + initializer.package->Manifest()->bundles.back().fileName) +
                server.RequestCount("/CDN/PC/v1.0/" + initializer.package->Manifest()->bundles.front().fileName),
            1)
      << "only the changed bundle comes from the server; the clip is built in";

  auto car = initializer.package->LoadAssetSync("Car_1001");
  ASSERT_TRUE(car.Succeeded()) << car.Error();
  EXPECT_EQ(car.Get<engine::assets::ObjectTemplate>()->Document()["name"], "NewCar");
}

TEST_F(HostMode, AFailedStepIsLoggedAndEndsTheChainWithoutFailingTheStart) {
  // Nothing published: the version request answers 404.
  RunHost();
  EXPECT_TRUE(log->HasPrefix("package version request failed"));
  EXPECT_FALSE(log->HasPrefix("更新情况"));
  EXPECT_FALSE(fs::exists(SavedVersion()));
  EXPECT_NE(engine::assets::AssetRuntime::Get().StartedDefaultPackage(), nullptr) << "the package runs on v1";
}

TEST_F(HostMode, TheBootStartsOfflineEvenWhenTheComponentSaysHost) {
  Publish("NewCar", "v2");
  auto& initializer = app->CreateObject("Main").AddComponent<InitializePackage>();
  // Init has to override this choice. With v2 published, an update that ran after all would show
  // up as server requests and as version v2.
  initializer.playMode = AssetPlayMode::Host;
  EXPECT_EQ(RunToEnd(initializer.Init())->error, "");
  EXPECT_EQ(initializer.playMode, AssetPlayMode::Offline);
  EXPECT_TRUE(server.Requests().empty()) << "no update runs offline";
  EXPECT_EQ(initializer.package->PackageVersion(), "v1");
}

}  // namespace
}  // namespace assettest
