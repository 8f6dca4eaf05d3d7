#include <cstring>
#include <fstream>

#include <nlohmann/json.hpp>

#include "GameTestFixture.h"
#include "engine/store/SaveStore.h"
#include "engine/tasks/Scheduler.h"
#include "game/core/DataManager.h"

namespace {
bool BitEqual(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

void RunTask(engine::App& app, engine::tasks::Task<void> task) {
  engine::tasks::Scheduler::Get().Forget(std::move(task));
  app.RunFrames(3);
}
}  // namespace

using RecordTest = GameTest;

TEST_F(RecordTest, FirstRunHasExactDefaultsAndStoresNothing) {
  RunTask(*app, DataManager::Instance().InitData());
  const Data& d = *DataManager::Instance().data;
  EXPECT_EQ(d, Data{});
  EXPECT_FLOAT_EQ(d.beiJIngVolume, 0.5f);
  EXPECT_FLOAT_EQ(d.dragScreenValue, 2.0f);
  EXPECT_FLOAT_EQ(d.outCameraPos.y, 4.03f);
  EXPECT_FLOAT_EQ(d.outCameraPos.z, -4.67f);
  EXPECT_NEAR(d.outCameraRotate.x, 0.28234f, 1e-5f);
  EXPECT_NEAR(d.outCameraRotate.w, 0.95931f, 1e-5f);
  EXPECT_TRUE(d.isFps);
  EXPECT_EQ(d.carData.UnlockCarId, std::vector<int>{1001});
  EXPECT_TRUE(d.carData.carItemBodyColorDict.empty());
  EXPECT_FLOAT_EQ(d.phoneUIData.scale, 1.79f);
  EXPECT_EQ(d.StartRemevADTime, DateTime::MinValue());
  EXPECT_EQ(DataManager::Instance().loseTimes, 0);
  EXPECT_FALSE(engine::SaveStore::HasKey("Data"));
  EXPECT_EQ(DataManager::Instance().path, (folder / "Data.txt").string());
}

TEST_F(RecordTest, SaveThenLoadReturnsEveryFieldExactly) {
  RunTask(*app, DataManager::Instance().InitData());
  Data& d = *DataManager::Instance().data;
  d.beiJIngVolume = 0.1f + 0.2f;  // not a short decimal
  d.yinXiaoVolume = 1.0f / 3.0f;
  d.dragScreenValue = 3.14159274f;
  d.outCameraPos.setPos({1, 2, 3});
  d.outCameraRotate.setRotate(engine::EulerToQuat({10, 20, 30}));
  d.isHideMirro = true;
  d.isFps = false;
  d.carData.currentCarItemId = 1003;
  d.carData.carItemBodyColorDict[1002] = cfg::Color32Cfg(12, 34, 56, 255);
  d.carData.UnlockCarId = {1001, 1003};
  d.phoneUIData.position = {-120.5f, 33.25f};
  d.phoneUIData.scale = 1.2345678f;
  d.Gold = 77;
  d.RemoveAdShowCount = 4;
  d.isRemoveAD = true;
  d.StartRemevADTime = DateTime{638'400'000'000'000'123};
  const Data saved = d;
  DataManager::Instance().SaveData();

  app.reset();
  app = std::make_unique<engine::App>();
  RunTask(*app, DataManager::Instance().InitData());
  const Data& back = *DataManager::Instance().data;
  EXPECT_EQ(back, saved);
  EXPECT_TRUE(BitEqual(back.beiJIngVolume, saved.beiJIngVolume));
  EXPECT_TRUE(BitEqual(back.outCameraRotate.x, saved.outCameraRotate.x));
  EXPECT_TRUE(BitEqual(back.phoneUIData.scale, saved.phoneUIData.scale));
  EXPECT_EQ(back.outCameraPos.getPos(), engine::Vec3(1, 2, 3));
}

TEST_F(RecordTest, UnreadableRecordIsKeptAsideAndDefaultsAreUsed) {
  const char* bad[] = {"{ not json", R"({"Gold": "lots"})", R"({"carData": {"carItemBodyColorDict": {"x": {"R":1,"G":1,"B":1,"A":1}}}})",
                       R"([1, 2])"};
  for (const char* text : bad) {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "Data.json") << text;
    app.reset();
    app = std::make_unique<engine::App>();
    RunTask(*app, DataManager::Instance().InitData());
    EXPECT_EQ(*DataManager::Instance().data, Data{}) << text;
    ASSERT_TRUE(std::filesystem::exists(folder / "Data.bad-1.json")) << text;
    std::ifstream kept(folder / "Data.bad-1.json");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), text);
    EXPECT_FALSE(std::filesystem::exists(folder / "Data.json"));
  }
}

TEST_F(RecordTest, OlderRecordWithMissingFieldsKeepsDefaultsForThem) {
  std::ofstream(folder / "Data.json") << R"({"Gold": 5, "carData": {"currentCarItemId": 1004}, "extra": 1})";
  RunTask(*app, DataManager::Instance().InitData());
  const Data& d = *DataManager::Instance().data;
  EXPECT_EQ(d.Gold, 5);
  EXPECT_EQ(d.carData.currentCarItemId, 1004);
  EXPECT_EQ(d.carData.currentCarWheelItemId, 1002);
  EXPECT_EQ(d.carData.UnlockCarId, std::vector<int>{1001});
}

TEST_F(RecordTest, QuitSavesButDeletedDataStaysDeleted) {
  RunTask(*app, DataManager::Instance().InitData());
  DataManager::Instance().data->Gold = 9;
  app->Shutdown();
  EXPECT_EQ(engine::SaveStore::Load("Data")["Gold"], 9);

  app.reset();
  app = std::make_unique<engine::App>();
  RunTask(*app, DataManager::Instance().InitData());
  std::ofstream(folder / "Data.txt") << "legacy";
  DataManager::Instance().DeleteData();
  EXPECT_EQ(DataManager::Instance().data->Gold, 0);
  app->Shutdown();
  EXPECT_FALSE(engine::SaveStore::HasKey("Data"));
  EXPECT_FALSE(std::filesystem::exists(folder / "Data.txt"));
}
