// The asset loader: one handle per address, shared in-flight loads, typed answers, release.
#include "engine/assets/ObjectTemplate.h"
#include "engine/audio/AudioClip.h"
#include "game/assets/LoadAssetsByTagOperation.h"
#include "game/assets/ResLoader.h"
#include "game/vehicle/CarManager.h"
#include "engine/assets/AssetRuntime.h"
#include "tests/game/assets/GameAssetsFixture.h"

namespace assettest {
namespace {
using engine::assets::AssetData;
using engine::assets::AssetHandle;
using engine::assets::ObjectTemplate;
using ::testing::HasSubstr;

// Each test starts with a running package that holds two templates and two clips, and with an
// empty log. The tests call the one shared ResLoader and look into its _loadedObjAssets map, which
// keeps the handle stored for an address.
class ResLoaderTest : public GameAssetsTest {
 protected:
  void SetUp() override {
    GameAssetsTest::SetUp();
    content.Template("Car_1001", R"({"name": "Car_1001"})");
    content.Template("Wheel_1002", R"({"name": "Wheel_1002"})");
    content.Clip("tip_chime");
    content.Clip("turn_tick");
    // Pack comes after the last asset is added and before the start, because the start reads what
    // Pack has written.
    content.Pack(dataFolder, BundleStream::KEY);
    StartPackage();
    // The start logs lines of its own. With those gone, the tests can count lines or expect none
    // at all.
    log->lines.clear();
  }

  // Runs one load to its end and folds two layers of optional into one. The outer is empty if the
  // coroutine gave no value, the inner if the loader answered none, and both come back as nullopt.
  // The error is checked apart, because a failed load is an ordinary answer here and must not end
  // the coroutine with an error.
  template <class T>
  std::optional<AssetHandle> LoadAsync(const std::string& address) {
    auto out = RunToEnd(ResLoader::Instance().LoadAssestAsync<T>(address), 10);
    EXPECT_EQ(out->error, "");
    return out->value.value_or(std::nullopt);
  }
};

// The loader does not count its users: three requests give three equal handles, and a single
// release ends them all. Code that keeps a handle must therefore expect it to turn invalid when
// other code releases the address.
TEST_F(ResLoaderTest, RequestsOfOneAddressShareOneHandleUntilOneReleaseFreesIt) {
  auto& loader = ResLoader::Instance();
  auto first = LoadAsync<ObjectTemplate>("Car_1001");
  ASSERT_TRUE(first.has_value());
  EXPECT_TRUE(first->Succeeded());
  EXPECT_EQ(first->Get<ObjectTemplate>()->Document()["name"], "Car_1001");

  auto second = LoadAsync<ObjectTemplate>("Car_1001");
  auto third = loader.LoadAssestSync<ObjectTemplate>("Car_1001");
  ASSERT_TRUE(second && third);
  EXPECT_TRUE(*second == *first && *third == *first) << "one handle for the address";
  EXPECT_EQ(loader._loadedObjAssets.size(), 1u);

  loader.ReleaseAsset("Car_1001");
  EXPECT_TRUE(log->Has("Car_1001释放"));
  EXPECT_FALSE(first->IsValid() || second->IsValid() || third->IsValid()) << "one release frees it for everyone";
  EXPECT_FALSE(loader.IsLoaded("Car_1001"));

  // Releasing again, or what was never loaded, does nothing and says nothing.
  log->lines.clear();
  // A second release must be harmless, since several holders of one address may each release it.
  loader.ReleaseAsset("Car_1001");
  loader.ReleaseAsset("NeverLoaded");
  EXPECT_TRUE(log->lines.empty());

  auto again = LoadAsync<ObjectTemplate>("Car_1001");
  ASSERT_TRUE(again.has_value());
  EXPECT_TRUE(again->IsValid());
  // The old handle is still held by this test, so the two can be compared: the new load has its
  // own handle and does not bring the released one back to life.
  EXPECT_FALSE(*again == *first) << "a released address loads afresh";
}

// Covers the time between a request and its answer, when the address is in loading but not yet in
// the map of loaded assets.
TEST_F(ResLoaderTest, TwoLoadsStartedTogetherShareOneOperation) {
  auto& loader = ResLoader::Instance();
  auto a = Start(loader.LoadAssestAsync<ObjectTemplate>("Wheel_1002"));
  auto b = Start(loader.LoadAssestAsync<ObjectTemplate>("Wheel_1002"));
  // No frame has run since the two calls, so both are still waiting. If either were done, the rest
  // would not test sharing at all.
  EXPECT_FALSE(a->done || b->done) << "the bundle is read in the background";
  EXPECT_TRUE(loader.IsLoading("Wheel_1002"));
  ASSERT_TRUE(RunUntil([&] { return a->done && b->done; }, 10));
  // The outer value says that the coroutine finished with an answer, the inner one that the answer
  // holds a handle.
  ASSERT_TRUE(a->value && *a->value && b->value && *b->value);
  EXPECT_EQ((*a->value)->Operation(), (*b->value)->Operation());
  EXPECT_EQ(loader._loadedObjAssets.size(), 1u);
  EXPECT_FALSE(loader.IsLoading("Wheel_1002"));

  // A synchronous load while an asynchronous one runs: still one handle kept, and the
  // asynchronous caller is given that one.
  auto c = Start(loader.LoadAssestAsync<engine::AudioClip>("tip_chime"));
  // This load finishes at once and stores its handle while the first is still waiting. When that
  // one resumes, it must take the stored handle and not put its own in its place.
  auto sync = loader.LoadAssestSync<engine::AudioClip>("tip_chime");
  ASSERT_TRUE(sync.has_value());
  ASSERT_TRUE(RunUntil([&] { return c->done; }, 10));
  ASSERT_TRUE(c->value && *c->value);
  EXPECT_TRUE(**c->value == *sync);
  // The late finish of the asynchronous load must not release the handle the synchronous caller
  // already works with.
  EXPECT_TRUE(sync->IsValid());
  EXPECT_EQ(loader._loadedObjAssets.at("tip_chime"), *sync);
}

TEST_F(ResLoaderTest, AnAddressStoredAsAnotherTypeAnswersNone) {
  auto& loader = ResLoader::Instance();
  // Loaded under its right type first, so the mismatches below are decided against an entry that
  // is already stored.
  ASSERT_TRUE(LoadAsync<engine::AudioClip>("tip_chime").has_value());
  log->lines.clear();

  EXPECT_FALSE(LoadAsync<ObjectTemplate>("tip_chime").has_value());
  EXPECT_FALSE(loader.LoadAssestSync<ObjectTemplate>("tip_chime").has_value());
  EXPECT_TRUE(log->HasPrefix("资源类型不符：tip_chime"));
  EXPECT_TRUE(loader.IsLoaded("tip_chime")) << "the stored clip stays";
  EXPECT_TRUE(loader.LoadAssestSync<AssetData>("tip_chime").has_value()) << "the bytes alone suit any asset";

  // A first load of the wrong type fails in the package and stores nothing.
  EXPECT_FALSE(LoadAsync<engine::AudioClip>("Car_1001").has_value());
  // The text differs from the mismatch above: nothing was stored to compare with, so the package's
  // own failure is what gets logged.
  EXPECT_TRUE(log->HasPrefix("加载资源失败：Car_1001"));
  EXPECT_FALSE(loader.IsLoaded("Car_1001"));
  // The failed attempt must not block the address, so the right type still loads.
  EXPECT_TRUE(LoadAsync<ObjectTemplate>("Car_1001").has_value());
}

// PassengerBase is not among the assets packed in SetUp, so each load of it has to fail.
TEST_F(ResLoaderTest, AFailedLoadIsLoggedStoresNothingAndIsTriedAgain) {
  auto& loader = ResLoader::Instance();
  for (int attempt = 1; attempt <= 2; ++attempt) {
    EXPECT_FALSE(LoadAsync<ObjectTemplate>("PassengerBase").has_value());
    // The count must rise with each attempt, to 1 and then 2. If the loader remembered the failure
    // and skipped the second try, it would stay at 1.
    EXPECT_EQ(log->CountPrefix("加载资源失败：PassengerBase"), attempt);
    EXPECT_FALSE(loader.IsLoaded("PassengerBase"));
  }
}

// Release also has to reach a load that has not finished. Its caller still gets an answer, but an
// empty one, and the asset must not appear in the map afterwards.
TEST_F(ResLoaderTest, ReleasingALoadUnderWayGivesItsCallersNone) {
  auto& loader = ResLoader::Instance();
  auto pending = Start(loader.LoadAssestAsync<ObjectTemplate>("Car_1001"));
  // The test stops here if the load is already done, since the release would then only free a
  // loaded asset.
  ASSERT_FALSE(pending->done);
  loader.ReleaseAsset("Car_1001");
  ASSERT_TRUE(RunUntil([&] { return pending->done; }, 10));
  // The two checks differ: the call completes with a value, and that value is none.
  ASSERT_TRUE(pending->value.has_value());
  EXPECT_FALSE(pending->value->has_value());
  EXPECT_FALSE(loader.IsLoaded("Car_1001"));
  EXPECT_FALSE(loader.IsLoading("Car_1001"));
}

TEST_F(ResLoaderTest, ReleaseAllFreesEveryAddress) {
  auto& loader = ResLoader::Instance();
  auto car = LoadAsync<ObjectTemplate>("Car_1001");
  auto clip = LoadAsync<engine::AudioClip>("tip_chime");
  ASSERT_TRUE(car && clip);
  // Taken before the release, because the handle is invalid afterwards. The shared pointer keeps
  // the decoded clip alive by itself.
  auto clipObject = clip->Get<engine::AudioClip>();
  loader.ReleaseAllAssets();
  EXPECT_TRUE(loader._loadedObjAssets.empty());
  EXPECT_FALSE(car->IsValid() || clip->IsValid());
  EXPECT_TRUE(log->Has("Car_1001释放") && log->Has("tip_chime释放"));
  EXPECT_GT(clipObject->Frames(), 0u) << "whoever kept the decoded clip still has it";
}

// Two steps are needed to unload an address: the loader gives up its handle, and only then does
// TestReleaseAsset let the package drop the asset.
TEST_F(ResLoaderTest, TheCarManagersTestReleaseUnloadsOneAddressOnlyWhenNothingUsesIt) {
  auto& loader = ResLoader::Instance();
  auto car = LoadAsync<ObjectTemplate>("Car_1001");
  auto wheel = LoadAsync<ObjectTemplate>("Wheel_1002");
  ASSERT_TRUE(car && wheel);
  log->lines.clear();
  EXPECT_FALSE(CarManager::Instance().TestReleaseAsset("Car_1001")) << "the loader's handle still uses it";
  EXPECT_TRUE(log->Has("资源仍在使用，未释放：Car_1001"));
  EXPECT_TRUE(car->IsValid());
  EXPECT_TRUE(loader.IsLoaded("Car_1001"));

  loader.ReleaseAsset("Car_1001");
  // The variable car is still in scope, but the loader's release made its handle invalid, so it no
  // longer counts as a use.
  EXPECT_TRUE(CarManager::Instance().TestReleaseAsset("Car_1001"));
  auto* package = engine::assets::AssetRuntime::Get().StartedDefaultPackage();
  ASSERT_NE(package, nullptr);
  EXPECT_FALSE(package->IsAssetLoaded("Car_1001"));
  EXPECT_TRUE(package->IsAssetLoaded("Wheel_1002")) << "the other address stays";
  EXPECT_TRUE(wheel->IsValid());
}

TEST_F(ResLoaderTest, BeforeThePackageStartsEveryLoadAnswersNone) {
  // SetUp has already started the package. Replacing the app gives a runtime in which no package
  // has started, while the packed files stay on disk.
  app.reset();
  app = std::make_unique<engine::App>();
  log->lines.clear();
  EXPECT_FALSE(LoadAsync<ObjectTemplate>("Car_1001").has_value());
  EXPECT_FALSE(ResLoader::Instance().LoadAssestSync<ObjectTemplate>("Car_1001").has_value());
  // One line from each route: the asynchronous load and the synchronous one.
  EXPECT_EQ(log->CountPrefix("加载资源失败：Car_1001"), 2);
  EXPECT_FALSE(CarManager::Instance().TestReleaseAsset("Car_1001"));
  EXPECT_TRUE(log->Has("释放资源失败：Car_1001（资源包尚未启动）"));
}

// The operation is started on the asset system's runner and moves on with the frame loop. It
// gathers the decoded objects in AssetObjects, and its result is all or nothing.
TEST_F(ResLoaderTest, ATagLoadsEveryAssetOfItsBundleGroup) {
  auto& runner = engine::assets::AssetRuntime::Get().System().Runner();
  auto clips = std::make_shared<LoadAssetsByTagOperation<engine::AudioClip>>("clips");
  runner.Start(clips);
  ASSERT_TRUE(RunUntil([&] { return clips->IsDone(); }, 10));
  ASSERT_TRUE(clips->Succeeded()) << clips->Error();
  // Must stop the test when it fails, because the next two lines index into the list.
  ASSERT_EQ(clips->AssetObjects.size(), 2u);
  EXPECT_EQ(clips->AssetObjects[0]->Name(), "tip_chime");
  EXPECT_EQ(clips->AssetObjects[1]->Name(), "turn_tick");
  clips->ReleaseHandle();

  auto none = std::make_shared<LoadAssetsByTagOperation<engine::AudioClip>>("no such tag");
  runner.Start(none);
  // One frame is enough when no asset carries the tag, as there is nothing to wait for. An unknown
  // tag is a success with an empty list, not an error.
  app->RunFrame();
  EXPECT_TRUE(none->Succeeded());
  EXPECT_TRUE(none->AssetObjects.empty());

  auto mistyped = std::make_shared<LoadAssetsByTagOperation<engine::AudioClip>>("templates");
  runner.Start(mistyped);
  ASSERT_TRUE(RunUntil([&] { return mistyped->IsDone(); }, 10));
  EXPECT_FALSE(mistyped->Succeeded());
  EXPECT_THAT(mistyped->Error(), HasSubstr("资源类型转换失败：Car_1001"));
  // One asset of the wrong type fails the whole group, and no partial list is left for a caller to
  // use by mistake.
  EXPECT_TRUE(mistyped->AssetObjects.empty());
}

}  // namespace
}  // namespace assettest
