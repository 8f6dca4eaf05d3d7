#include <sys/stat.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <limits>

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
  const char* bad[] = {"{ not json", R"([1, 2])", "7", ""};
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

TEST_F(RecordTest, ARecordPathThatIsNotAFileIsKeptAsideWithoutBlockingTheStart) {
  ASSERT_EQ(::mkfifo((folder / "Data.json").c_str(), 0600), 0);
  RunTask(*app, DataManager::Instance().InitData());
  ASSERT_NE(DataManager::Instance().data, nullptr);
  EXPECT_EQ(*DataManager::Instance().data, Data{});
  EXPECT_TRUE(std::filesystem::is_fifo(folder / "Data.bad-1.json"));
  EXPECT_FALSE(engine::SaveStore::HasKey("Data"));
}

// A record with every field away from its default, as the store holds it.
class RecordFieldTest : public RecordTest {
 protected:
  static Data Played() {
    Data d;
    d.beiJIngVolume = 0.25f;
    d.yinXiaoVolume = 0.75f;
    d.dragScreenValue = 3.5f;
    d.outCameraPos.setPos({1, 2, 3});
    d.isHideMirro = true;
    d.isFps = false;
    d.carData.currentCarItemId = 1003;
    d.carData.currentCarWheelItemId = 1004;
    d.carData.carItemBodyColorDict[1002] = cfg::Color32Cfg(12, 34, 56, 255);
    d.carData.carItemBodyColorDict[1003] = cfg::Color32Cfg(1, 2, 3, 4);
    d.carData.UnlockCarId = {1001, 1003};
    d.phoneUIData.position = {-120.5f, 33.25f};
    d.phoneUIData.scale = 1.5f;
    d.Gold = 77;
    d.RemoveAdShowCount = 4;
    d.isRemoveAD = true;
    d.StartRemevADTime = DateTime{638'400'000'000'000'123};
    return d;
  }
  std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
};

TEST_F(RecordFieldTest, ABadFieldTakesItsDefaultEveryOtherFieldIsKeptAndTheFileIsKeptAside) {
  const Data fresh;
  struct Case {
    const char* pointer;
    nlohmann::json value;
    std::function<void(Data&)> expect;  // from the played record to the one read back
  };
  const std::vector<Case> cases = {
      {"/Gold", 3000000000LL, [&](Data& d) { d.Gold = fresh.Gold; }},
      {"/Gold", -3000000000LL, [&](Data& d) { d.Gold = fresh.Gold; }},
      {"/Gold", "lots", [&](Data& d) { d.Gold = fresh.Gold; }},
      {"/RemoveAdShowCount", 2.5, [&](Data& d) { d.RemoveAdShowCount = fresh.RemoveAdShowCount; }},
      {"/carData/currentCarItemId", 1e20, [&](Data& d) { d.carData.currentCarItemId = 1001; }},
      {"/carData/currentCarWheelItemId", -1e300, [&](Data& d) { d.carData.currentCarWheelItemId = 1002; }},
      {"/beiJIngVolume", 1e300, [&](Data& d) { d.beiJIngVolume = fresh.beiJIngVolume; }},
      {"/outCameraPos/y", nullptr, [&](Data& d) { d.outCameraPos.y = fresh.outCameraPos.y; }},
      {"/isFps", 1, [&](Data& d) { d.isFps = fresh.isFps; }},
      {"/StartRemevADTime", -5, [&](Data& d) { d.StartRemevADTime = fresh.StartRemevADTime; }},
      {"/StartRemevADTime", 18446744073709551615ULL, [&](Data& d) { d.StartRemevADTime = fresh.StartRemevADTime; }},
      {"/carData", nlohmann::json::array({1, 2, 3}), [&](Data& d) { d.carData = fresh.carData; }},
      {"/phoneUIData", 7, [&](Data& d) { d.phoneUIData = fresh.phoneUIData; }},
      {"/phoneUIData/position", nlohmann::json::array({1, "x"}), [&](Data& d) { d.phoneUIData.position = fresh.phoneUIData.position; }},
      // In the colour dictionary and the unlock list only the bad entries go.
      {"/carData/carItemBodyColorDict/1003/A", 300, [&](Data& d) { d.carData.carItemBodyColorDict.erase(1003); }},
      {"/carData/carItemBodyColorDict/x", {{"R", 1}, {"G", 1}, {"B", 1}, {"A", 1}}, [](Data&) {}},
      {"/carData/carItemBodyColorDict/99999999999", {{"R", 1}, {"G", 1}, {"B", 1}, {"A", 1}}, [](Data&) {}},
      {"/carData/UnlockCarId/1", "x", [&](Data& d) { d.carData.UnlockCarId = {1001}; }},
      {"/carData/UnlockCarId", 5, [&](Data& d) { d.carData.UnlockCarId = fresh.carData.UnlockCarId; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.pointer) + " = " + c.value.dump());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    nlohmann::json stored = DataToJson(Played());
    stored[nlohmann::json::json_pointer(c.pointer)] = c.value;
    const std::string text = stored.dump();
    std::ofstream(folder / "Data.json") << text;

    app.reset();
    app = std::make_unique<engine::App>();
    RunTask(*app, DataManager::Instance().InitData());
    Data expected = Played();
    c.expect(expected);
    EXPECT_EQ(*DataManager::Instance().data, expected);
    EXPECT_EQ(ReadText(folder / "Data.bad-1.json"), text) << "the file as it was";
    // The mended record is what the store holds now, and it reads back without repair.
    DataRepair again;
    EXPECT_EQ(DataFromJson(engine::SaveStore::Load("Data"), &again), expected);
    EXPECT_FALSE(again.replaced);
    EXPECT_TRUE(again.warnings.empty());
  }
}

TEST_F(RecordFieldTest, NumbersThatAreNotFiniteAreNeverWritten) {
  RunTask(*app, DataManager::Instance().InitData());
  Data& d = *DataManager::Instance().data;
  d = Played();
  d.beiJIngVolume = std::numeric_limits<float>::infinity();
  d.yinXiaoVolume = std::numeric_limits<float>::quiet_NaN();
  d.outCameraRotate.w = -std::numeric_limits<float>::infinity();
  d.phoneUIData.position.x = std::numeric_limits<float>::quiet_NaN();
  app->Shutdown();  // the quit save
  EXPECT_EQ(ReadText(folder / "Data.json").find("null"), std::string::npos);

  app.reset();
  app = std::make_unique<engine::App>();
  RunTask(*app, DataManager::Instance().InitData());
  Data expected = Played();
  const Data fresh;
  expected.beiJIngVolume = fresh.beiJIngVolume;
  expected.yinXiaoVolume = fresh.yinXiaoVolume;
  expected.outCameraRotate.w = fresh.outCameraRotate.w;
  expected.phoneUIData.position.x = fresh.phoneUIData.position.x;
  EXPECT_EQ(*DataManager::Instance().data, expected) << "the gold, cars and settings survive";
  EXPECT_FALSE(std::filesystem::exists(folder / "Data.bad-1.json"));
}

TEST_F(RecordTest, OlderRecordWithMissingFieldsKeepsDefaultsForThem) {
  std::ofstream(folder / "Data.json") << R"({"Gold": 5, "carData": {"currentCarItemId": 1004}, "extra": 1})";
  RunTask(*app, DataManager::Instance().InitData());
  const Data& d = *DataManager::Instance().data;
  EXPECT_EQ(d.Gold, 5);
  EXPECT_EQ(d.carData.currentCarItemId, 1004);
  EXPECT_EQ(d.carData.currentCarWheelItemId, 1002);
  EXPECT_EQ(d.carData.UnlockCarId, std::vector<int>{1001});
  EXPECT_FALSE(std::filesystem::exists(folder / "Data.bad-1.json")) << "nothing stored was thrown away";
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
