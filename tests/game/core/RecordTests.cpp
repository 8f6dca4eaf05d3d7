/*
 * Drives the player's record through first run, save, damage, failed writes, repair, deletion and
 * quitting, using a running app and real files. Most tests put a Data.json in the fixture's folder
 * or save one through DataManager, run InitData, and compare the live record with an expected
 * Data. DataManager and SaveStore are reached through global access, so a restart is imitated by
 * destroying the app, building another and running InitData again. Where a record is damaged, the
 * tests also look at Data.bad-1.json, at what went to standard error and at what the store holds
 * afterwards.
 */
#include <sys/stat.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <limits>

#include <nlohmann/json.hpp>

#include "GameTestFixture.h"
#include "UnwritableFolder.h"
#include "engine/core/Log.h"
#include "engine/store/SaveStore.h"
#include "engine/tasks/Scheduler.h"
#include "game/core/DataManager.h"
#include "game/core/Events.h"

namespace {
// Compares the bytes, so it is stricter than EXPECT_FLOAT_EQ, which lets values a few steps apart
// pass. It also tells 0.0 from -0.0, which == does not.
bool BitEqual(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Forget only hands the task over; the frames give it the chance to run. Callers read the
// DataManager straight afterwards, so InitData has to be done within these three frames.
void RunTask(engine::App& app, engine::tasks::Task<void> task) {
  engine::tasks::Scheduler::Get().Forget(std::move(task));
  app.RunFrames(3);
}

// The search resumes one character after the start of the last match, so overlapping matches count
// too: "aa" is found twice in "aaa".
long Occurrences(const std::string& text, const std::string& part) {
  long n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// The log's lines, whether the log is on or not.
struct LogLines {
  std::vector<std::string> lines;
  // The sink holds a pointer to this object, so the destructor has to take it out before the
  // vector goes. Each line is stored as a string of its own because a string_view does not keep
  // its text alive.
  LogLines() {
    engine::Log::SetSink([this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
  }
  ~LogLines() { engine::Log::SetSink(nullptr); }
  // Counts lines, not matches: a line that holds the text twice adds one.
  long Containing(const std::string& part) const {
    long n = 0;
    for (const std::string& line : lines) n += line.find(part) != std::string::npos ? 1 : 0;
    return n;
  }
};
}  // namespace

using RecordTest = GameTest;

// Comparing with Data{} alone would still pass if a default were changed by mistake, so the
// numbers are pinned one by one as well. Loading without a stored record must not create one
// either, hence the HasKey check.
TEST_F(RecordTest, FirstRunHasExactDefaultsAndStoresNothing) {
  RunTask(*app, DataManager::Instance().InitData());
  const Data& d = *DataManager::Instance().data;
  EXPECT_EQ(d, Data{});
  EXPECT_FLOAT_EQ(d.beiJIngVolume, 0.5f);
  EXPECT_FLOAT_EQ(d.dragScreenValue, 2.0f);
  EXPECT_FLOAT_EQ(d.outCameraPos.y, 4.03f);
  EXPECT_FLOAT_EQ(d.outCameraPos.z, -4.67f);
  // The squares of 0.28234 and 0.95931 add up to 1, so this is a turn about x alone. 0.28234 is
  // the sine of half the angle, which gives about 32.8 degrees.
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

// Uses values that a careless writer would round. The start time ends in 123 for that reason:
// doubles of this size are 128 apart, so ticks that passed through a double would come back ending
// in 128.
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
  // d refers to the manager's live record, which the next InitData fills again, so the values to
  // compare with are copied out first.
  const Data saved = d;
  DataManager::Instance().SaveData();

  // The old app is destroyed before the new one is built. Assigning the new one directly would
  // construct it while the old one was still alive.
  app.reset();
  app = std::make_unique<engine::App>();
  RunTask(*app, DataManager::Instance().InitData());
  const Data& back = *DataManager::Instance().data;
  EXPECT_EQ(back, saved);
  // These three are checked to the last bit, so a text form with too few digits is caught even
  // where the difference would be tiny.
  EXPECT_TRUE(BitEqual(back.beiJIngVolume, saved.beiJIngVolume));
  EXPECT_TRUE(BitEqual(back.outCameraRotate.x, saved.outCameraRotate.x));
  EXPECT_TRUE(BitEqual(back.phoneUIData.scale, saved.phoneUIData.scale));
  EXPECT_EQ(back.outCameraPos.getPos(), engine::Vec3(1, 2, 3));
}

TEST_F(RecordTest, UnreadableRecordIsKeptAsideAndDefaultsAreUsed) {
  // The first and last do not parse at all. The middle two are valid JSON but not an object, and
  // must be treated in the same way.
  const char* bad[] = {"{ not json", R"([1, 2])", "7", ""};
  for (const char* text : bad) {
    // Emptied in each round, so that a Data.bad-1.json left by an earlier text cannot satisfy the
    // checks of the next one.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // The stream is a temporary and closes at the end of this statement, so the text is in the
    // file before the app looks for it.
    std::ofstream(folder / "Data.json") << text;
    app.reset();
    app = std::make_unique<engine::App>();
    // GoogleTest allows one capture of standard error at a time, so each capture is ended before
    // the loop comes round.
    testing::internal::CaptureStderr();
    RunTask(*app, DataManager::Instance().InitData());
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(*DataManager::Instance().data, Data{}) << text;
    ASSERT_TRUE(std::filesystem::exists(folder / "Data.bad-1.json")) << text;
    // The player hears of it without the debug log: where the record was kept.
    EXPECT_NE(said.find((folder / "Data.bad-1.json").string()), std::string::npos) << said;
    std::ifstream kept(folder / "Data.bad-1.json");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), text);
    // The bad file was moved, not copied, and the defaults were not written in its place. This
    // differs from a record with a single bad field, where the mended record is stored at once.
    EXPECT_FALSE(std::filesystem::exists(folder / "Data.json"));
  }
}

TEST_F(RecordTest, ARecordPathThatIsNotAFileIsKeptAsideWithoutBlockingTheStart) {
  // Opening a fifo for reading normally waits until somebody opens it for writing. Nobody does
  // here, so a loader that simply opened the path would hang in InitData.
  ASSERT_EQ(::mkfifo((folder / "Data.json").c_str(), 0600), 0);
  RunTask(*app, DataManager::Instance().InitData());
  ASSERT_NE(DataManager::Instance().data, nullptr);
  EXPECT_EQ(*DataManager::Instance().data, Data{});
  // Still a fifo under its new name, so it was renamed without its contents being read.
  EXPECT_TRUE(std::filesystem::is_fifo(folder / "Data.bad-1.json"));
  EXPECT_FALSE(engine::SaveStore::HasKey("Data"));
}

// A record that is a link round in a loop cannot be read, like any other unreadable one.
TEST_F(RecordTest, ARecordThatIsALinkLoopIsKeptAsideWithoutBlockingTheStart) {
  // The first case is Data.json pointing to itself; the second goes from Data.json to loop.json
  // and back to Data.json.
  const struct {
    const char* name;
    const char* target;  // of Data.json
    const char* back;    // a second link back to Data.json, or none
  } loops[] = {{"onto itself", "Data.json", nullptr}, {"through another link", "loop.json", "loop.json"}};
  for (const auto& loop : loops) {
    SCOPED_TRACE(loop.name);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // The targets are relative names, which are resolved from the folder the link is in, so the
    // loop closes inside this folder.
    std::filesystem::create_symlink(loop.target, folder / "Data.json");
    if (loop.back) std::filesystem::create_symlink("Data.json", folder / loop.back);
    app.reset();
    app = std::make_unique<engine::App>();
    testing::internal::CaptureStderr();
    RunTask(*app, DataManager::Instance().InitData());
    const std::string said = testing::internal::GetCapturedStderr();
    ASSERT_NE(DataManager::Instance().data, nullptr);
    EXPECT_EQ(*DataManager::Instance().data, Data{});
    // is_symlink looks at the link itself. exists would follow it to Data.json, which has just
    // been moved away, and answer false.
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "Data.bad-1.json")) << "the link itself is kept aside";
    EXPECT_NE(said.find("Data.bad-1.json"), std::string::npos) << said;
    DataManager::Instance().data->Gold = 3;
    EXPECT_TRUE(DataManager::Instance().SaveData());
    // symlink_status does not follow links, so this shows that the save made a real file and did
    // not write through a link.
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(folder / "Data.json")));
    EXPECT_EQ(engine::SaveStore::Load("Data")["Gold"], 3);
  }
}

// Saves during play on a folder where they fail. The game goes on: the live record keeps what
// the player has just got, the stored one stays the last good one, the failure is said once
// (standard error and log, with the record's path and the cause) and raised for the tip at each
// save, and the next save, once there is room again, writes it all.
class FailedSaveTest : public RecordTest {
 protected:
  // Takes one folder through a good save, two failed ones, a recovery and a new failure.
  // GTEST_SKIP and ASSERT return from this function only, so the tests below do nothing after
  // calling it.
  void Check(recordtest::UnwritableFolder::Kind kind) {
    recordtest::UnwritableFolder place(kind);
    if (!place.unavailable().empty()) GTEST_SKIP() << place.unavailable();
    // Comes before InitData, so that the record is read from and written to the folder that is
    // going to fail, not the fixture's own.
    engine::DataFolder::SetPersistent(place.path());
    const std::string recordFile = (place.path() / "Data.json").string();
    RunTask(*app, DataManager::Instance().InitData());
    DataManager& records = DataManager::Instance();
    records.data->Gold = 1;
    // This save must succeed: it puts a known record in the store, and lastGood is what the failed
    // saves have to leave there.
    ASSERT_TRUE(records.SaveData());
    const Data lastGood = *records.data;
    std::vector<Events::RecordNotSaved> raised;
    GetArchitecture().RegisterEvent<Events::RecordNotSaved>([&](const Events::RecordNotSaved& e) { raised.push_back(e); });

    place.Break();
    // A car paid for with a video, a colour saved in the garage, a video towards the ad-free period.
    records.data->carData.UnlockCarId.push_back(1003);
    records.data->carData.carItemBodyColorDict[1003] = cfg::Color32Cfg(10, 20, 30, 255);
    records.data->RemoveAdShowCount = 3;
    // Copied before the failed saves, so a save that rolled the live record back to the stored one
    // would show up as a difference.
    const Data played = *records.data;
    // Installed after the good save, so the count of one further down is about the two failures
    // alone.
    LogLines log;
    testing::internal::CaptureStderr();
    const bool first = records.SaveData();
    const bool second = records.SaveData();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    EXPECT_EQ(*records.data, played) << "the running game keeps what the player has";
    // Read back from the store while the folder is still broken, so a failed save that had cut
    // short or emptied Data.json would be noticed here.
    EXPECT_EQ(DataFromJson(engine::SaveStore::Load("Data")), lastGood) << "the stored record is the last good one";
    EXPECT_FALSE(std::filesystem::exists(place.path() / "Data.json.tmp")) << "no half-written file is left";
    EXPECT_EQ(Occurrences(said, "could not be saved"), 1) << "said once: " << said;
    EXPECT_NE(said.find(recordFile), std::string::npos) << said;
    EXPECT_NE(said.find(place.cause()), std::string::npos) << said;
    EXPECT_EQ(log.Containing(recordFile), 1) << "logged once";
    ASSERT_EQ(raised.size(), 2u) << "each save the player made tells the player";
    EXPECT_EQ(raised[0].path, recordFile);
    EXPECT_NE(raised[0].cause.find(place.cause()), std::string::npos) << raised[0].cause;

    // Room again: the next save writes everything, and a later failure is said again.
    place.Mend();
    // A successful save also ends the silence about failures. Without that, the count after the
    // second Break would be 0, not 1.
    EXPECT_TRUE(records.SaveData());
    EXPECT_EQ(DataFromJson(engine::SaveStore::Load("Data")), played);
    place.Break();
    testing::internal::CaptureStderr();
    EXPECT_FALSE(records.SaveData());
    EXPECT_EQ(Occurrences(testing::internal::GetCapturedStderr(), "could not be saved"), 1);
    place.Mend();
  }
};

TEST_F(FailedSaveTest, OnAReadOnlyFolder) { Check(recordtest::UnwritableFolder::Kind::ReadOnly); }
TEST_F(FailedSaveTest, OnAFullFileSystem) { Check(recordtest::UnwritableFolder::Kind::Full); }

// A record with every field away from its default, as the store holds it.
class RecordFieldTest : public RecordTest {
 protected:
  // The values lie inside the ranges the loader accepts, such as 4 for RemoveAdShowCount (0 to 5)
  // and 1.5 for the scale (0.4 to 2.6). Nothing here is repaired by itself, so the one value a
  // case spoils is the only cause of a difference.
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
  // A file that cannot be opened gives an empty string, not an error.
  std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
};

TEST_F(RecordFieldTest, ABadFieldTakesItsDefaultEveryOtherFieldIsKeptAndTheFileIsKeptAside) {
  // The cases' functions hold this by reference, so it has to live as long as they do.
  const Data fresh;
  // pointer is a JSON pointer to the place in the stored record that value overwrites. expect
  // makes the same change to a played record as the loader's repair should.
  struct Case {
    const char* pointer;
    nlohmann::json value;
    std::function<void(Data&)> expect;  // from the played record to the one read back
  };
  // The values fail for different reasons. 3000000000 is above the int32 limit of 2147483647, and
  // 1e300 is too large for a float, while 1e30 fits a float and is refused by its range. A 1 is
  // not taken for true. The ids 1001 and 1002 are the defaults of the two item fields. The cases
  // with an empty function add an entry under an unusable key, which is dropped and leaves the
  // played record as it was.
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
      // Values of the right kind outside what the game can use or reach.
      {"/RemoveAdShowCount", 2147483647, [&](Data& d) { d.RemoveAdShowCount = fresh.RemoveAdShowCount; }},
      {"/RemoveAdShowCount", 6, [&](Data& d) { d.RemoveAdShowCount = fresh.RemoveAdShowCount; }},
      {"/RemoveAdShowCount", -1, [&](Data& d) { d.RemoveAdShowCount = fresh.RemoveAdShowCount; }},
      {"/Gold", -1, [&](Data& d) { d.Gold = fresh.Gold; }},
      {"/beiJIngVolume", 1e30, [&](Data& d) { d.beiJIngVolume = fresh.beiJIngVolume; }},
      {"/yinXiaoVolume", -5, [&](Data& d) { d.yinXiaoVolume = fresh.yinXiaoVolume; }},
      {"/yinXiaoVolume", 1.0001, [&](Data& d) { d.yinXiaoVolume = fresh.yinXiaoVolume; }},
      {"/phoneUIData/scale", 0, [&](Data& d) { d.phoneUIData.scale = fresh.phoneUIData.scale; }},
      {"/phoneUIData/scale", -1, [&](Data& d) { d.phoneUIData.scale = fresh.phoneUIData.scale; }},
      {"/phoneUIData/scale", 1e30, [&](Data& d) { d.phoneUIData.scale = fresh.phoneUIData.scale; }},
      {"/phoneUIData/scale", 0.39, [&](Data& d) { d.phoneUIData.scale = fresh.phoneUIData.scale; }},
      {"/StartRemevADTime", DateTime::Now().AddHours(3 * 365 * 24.0).ticks,
       [&](Data& d) { d.StartRemevADTime = fresh.StartRemevADTime; }},
  };
  for (const Case& c : cases) {
    // All cases share the same checks, so the trace is what tells which value failed.
    SCOPED_TRACE(std::string(c.pointer) + " = " + c.value.dump());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    nlohmann::json stored = DataToJson(Played());
    // Indexing with a JSON pointer creates a member that is missing, which is how the entries "x"
    // and 99999999999 get into the dictionary. For "/carData/UnlockCarId/1" the list [1001, 1003]
    // becomes [1001, "x"], and only 1001 is read back.
    stored[nlohmann::json::json_pointer(c.pointer)] = c.value;
    const std::string text = stored.dump();
    std::ofstream(folder / "Data.json") << text;

    app.reset();
    app = std::make_unique<engine::App>();
    testing::internal::CaptureStderr();
    RunTask(*app, DataManager::Instance().InitData());
    const std::string said = testing::internal::GetCapturedStderr();
    // Made anew for every case, so the change one case expects does not carry over to the next.
    Data expected = Played();
    c.expect(expected);
    EXPECT_EQ(*DataManager::Instance().data, expected);
    EXPECT_EQ(ReadText(folder / "Data.bad-1.json"), text) << "the file as it was";
    EXPECT_NE(said.find((folder / "Data.bad-1.json").string()), std::string::npos) << "said where it was kept: " << said;
    // The mended record is what the store holds now, and it reads back without repair.
    DataRepair again;
    // Goes past the live record to the stored one. It would fail if InitData mended only the copy
    // in memory and left the file for a later save.
    EXPECT_EQ(DataFromJson(engine::SaveStore::Load("Data"), &again), expected);
    EXPECT_FALSE(again.replaced);
    EXPECT_TRUE(again.warnings.empty());
  }
}

// The limits themselves belong to the ranges. Their neighbours are refused in the cases above:
// 1.0001 for a volume, 0.39 for the scale, 6 and -1 for RemoveAdShowCount, -1 for Gold.
TEST_F(RecordFieldTest, ValuesAtTheEdgesOfTheirRangesAreKept) {
  Data low = Played(), high = Played();
  low.beiJIngVolume = low.yinXiaoVolume = 0.0f;
  low.phoneUIData.scale = 0.4f;
  low.RemoveAdShowCount = low.Gold = 0;
  low.StartRemevADTime = DateTime::MinValue();
  high.beiJIngVolume = high.yinXiaoVolume = 1.0f;
  high.phoneUIData.scale = 2.6f;
  high.RemoveAdShowCount = 5;
  high.Gold = std::numeric_limits<std::int32_t>::max();
  high.StartRemevADTime = DateTime::Now().AddSeconds(60);  // a clock a little behind the one that wrote it
  for (const Data& d : {low, high}) {
    DataRepair repair;
    EXPECT_EQ(DataFromJson(DataToJson(d), &repair), d);
    EXPECT_FALSE(repair.replaced);
  }
  // The start of the ad-free period may lie up to an hour past the reader's clock, no more.
  const DateTime now = DateTime::Now();
  // now is passed to the reader as its clock, so the limit is met exactly: 3600 seconds ahead is
  // kept, 3601 becomes MinValue. With a running clock the second case could slip inside the hour.
  for (const auto& [start, kept] : {std::pair{now.AddSeconds(3600), true}, std::pair{now.AddSeconds(3601), false}}) {
    Data d = Played();
    d.StartRemevADTime = start;
    EXPECT_EQ(DataFromJson(DataToJson(d), nullptr, now).StartRemevADTime, kept ? start : DateTime::MinValue());
  }
}

// JSON has no infinity or NaN, and nlohmann::json writes them as null. A null would count as a bad
// field at the next load, so the text is searched for it.
TEST_F(RecordFieldTest, NumbersThatAreNotFiniteAreNeverWritten) {
  RunTask(*app, DataManager::Instance().InitData());
  Data& d = *DataManager::Instance().data;
  // d is a reference, so this overwrites the manager's live record, the one the quit save writes.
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
  // Nothing was set aside, so the file written at quit needed no repair, although four of its
  // fields had no usable value.
  EXPECT_FALSE(std::filesystem::exists(folder / "Data.bad-1.json"));
}

// A missing field is not a bad one. It takes its default inside nested objects too: carData gives
// only the car, and the wheel stays 1002. The unknown "extra" is passed over, and none of this
// counts as damage that needs a copy kept.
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
  // SaveData is not called, so the 9 can only reach the store through the save at shutdown.
  app->Shutdown();
  EXPECT_EQ(engine::SaveStore::Load("Data")["Gold"], 9);

  app.reset();
  app = std::make_unique<engine::App>();
  RunTask(*app, DataManager::Instance().InitData());
  // The file that DataManager's path names. It is planted here to show that DeleteData removes it
  // along with the stored record.
  std::ofstream(folder / "Data.txt") << "legacy";
  DataManager::Instance().DeleteData();
  EXPECT_EQ(DataManager::Instance().data->Gold, 0);
  // The quit save would normally write the live record, now back at its defaults. After DeleteData
  // it must leave the store empty, or the deleted record would return as a fresh one.
  app->Shutdown();
  EXPECT_FALSE(engine::SaveStore::HasKey("Data"));
  EXPECT_FALSE(std::filesystem::exists(folder / "Data.txt"));
}
