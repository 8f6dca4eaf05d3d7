// Whole examinations driven through the game's own controls: the real program, headless, on a
// script of the waypoint driver's steps, checked in its event log. The scripts are kept beside
// this file in drives/.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <future>
#include <string>
#include <vector>

#include "tests/game/exam/DriveRun.h"

namespace examtest {
namespace {

const std::filesystem::path kDrives = ROADTEST_EXAM_DRIVES;

// An item's texts as a good drive meets them: its code, entry tip and prompt, and its pass tip
// ("" where the item passes by its exit alone).
struct ItemTexts {
  const char* code;
  const char* entryTip;
  const char* prompt;
  const char* passTip;
};

// Checks that the items came in this order, each with its entry tip, prompt, pass tip and the
// exit's "项目合格！" and "项目合格", and that the examination passed with 100 points.
void ExpectPassedInOrder(const DriveRun& run, const std::vector<ItemTexts>& items) {
  EXPECT_EQ(run.status, 0) << run.errors;
  std::vector<std::string> codes;
  for (const auto& i : items) codes.push_back(i.code);
  EXPECT_EQ(run.Of("item", "code"), codes);
  const auto tips = run.Of("tip", "text");
  const auto clips = run.Of("sound", "clip");
  std::size_t tip = 0, clip = 0;
  auto nextTip = [&](const std::string& text) {
    while (tip < tips.size() && tips[tip] != text) ++tip;
    EXPECT_LT(tip, tips.size()) << "tip " << text;
    ++tip;
  };
  auto nextClip = [&](const std::string& name) {
    while (clip < clips.size() && clips[clip] != name) ++clip;
    EXPECT_LT(clip, clips.size()) << "prompt " << name;
    ++clip;
  };
  for (const auto& i : items) {
    SCOPED_TRACE(i.code);
    nextTip(i.entryTip);
    nextClip(i.prompt);
    if (*i.passTip) nextTip(i.passTip);
    if (&i != &items.back() || std::string(i.code) == "DCRK") {
      nextTip("项目合格！");
      nextClip("项目合格");
    }
  }
  EXPECT_TRUE(run.Has("panel", "name", "UIVectoryPanel"));
  EXPECT_FALSE(run.Has("panel", "name", "UIGameOverPanel"));
  EXPECT_FALSE(run.Has("sound", "clip", "考试不合格"));
  for (const auto& s : run.Of("score", "value")) EXPECT_EQ(s, "100.0");
  const auto states = run.Of("state", "value");
  ASSERT_FALSE(states.empty());
  EXPECT_EQ(states.back(), "Vectory");
}

// The good drive passes in every car of the car table: each run starts from a saved record
// that holds the car.
TEST(ExamDrive, TheWholeClosedGroundTestPassesInEveryCar) {
  const json script = ReadJson(kDrives / "Game1Good.json");
  const auto base = testsupport::ScratchFolder();
  std::vector<std::pair<int, std::future<DriveRun>>> runs;
  for (const json& row : ReadJson(testsupport::SourcePath("content/tables/lb_caritem.json"))) {
    const int id = row["Id"].get<int>();
    const auto dir = base / ("game1_" + std::to_string(id));
    std::filesystem::create_directories(dir / "data");
    std::ofstream(dir / "data" / "Data.json") << json{{"carData", {{"currentCarItemId", id}}}}.dump();
    runs.emplace_back(id, std::async(std::launch::async, [&script, dir] { return RunScriptIn(script, dir); }));
  }
  ASSERT_GE(runs.size(), 3u);
  for (auto& [id, future] : runs) {
    SCOPED_TRACE("car " + std::to_string(id));
    const DriveRun run = future.get();
    EXPECT_NE(run.record.find("\"currentCarItemId\": " + std::to_string(id)), std::string::npos) << "driven in that car";
    ExpectPassedInOrder(run, {
                                 {"CFTC", "开始侧方位停车！", "开始侧方位停车", "侧方停车合格！"},
                                 {"BPQB", "开始半坡起步！", "开始半坡起步", "半坡起步停车合格！"},
                                 {"QXXS", "开始曲线行驶！", "开始曲线行驶", ""},
                                 {"ZJZW", "开始直角转弯！", "开始直角转弯", ""},
                                 {"DCRK", "开始倒车入库！", "开始倒车入库", "倒车入库合格！"},
                             });
  }
}

// The same good drive passes in every car of the table (chosen in the saved record), whose
// widths differ at the pull-over kerb.
TEST(ExamDrive, TheWholeRoadTestPassesInEveryCar) {
  const auto base = testsupport::ScratchFolder();
  for (const int car : {1001, 1003, 1004}) {
    SCOPED_TRACE(car);
    const auto dir = base / ("game2_" + std::to_string(car));
    std::filesystem::create_directories(dir / "data");
    std::ofstream(dir / "data" / "Data.json") << json({{"carData", {{"currentCarItemId", car}, {"UnlockCarId", {1001, 1003, 1004}}}}}).dump();
    const DriveRun run = RunScriptIn(ReadJson(kDrives / "Game2Good.json"), dir);
    ExpectPassedInOrder(run, {
                                 {"HC", "进入会车路段！", "进入会车路段", "会车项目合格！"},
                                 {"RXHD", "通过人行横道！", "通过人行横道", "通过人行道路口合格！"},
                                 {"TGLK", "通过路口！", "通过路口", "通过路口合格！"},
                                 {"TGGJZTone", "通过公交站台！", "通过公交站台", "通过公交站台合格！"},
                                 {"LKYZW", "路口右转弯！", "路口右转弯", ""},
                                 {"CC", "超车！", "超车", "超车合格！"},
                                 {"DT", "掉头！", "掉头", "掉头合格！"},
                                 {"BGCD1", "变更车道！", "变更车道", "变更车道合格！"},
                                 {"JJDWCZ", "加减挡位操作！", "加减挡位操作", "加减挡位操作合格！"},
                                 {"LKZZW", "路口左转弯！", "路口左转弯", ""},
                                 {"TGGJZTtwo", "通过公交站台！", "通过公交站台", "通过公交站台合格！"},
                                 {"QFXX", "前方学校！", "前方学校", "通过学校合格！"},
                                 {"ZXXS", "直线行驶！", "直线行驶", "直线行驶合格！"},
                                 {"KBTC", "靠边停车！", "靠边停车", "靠边停车合格！"},
                             });
  }
}

// A car run off the road town's carriageway stops at the wall of the house beside it instead of
// driving through it. The house west of the boulevard at z = 458 has its east wall at x = 436.25.
TEST(ExamDrive, ACarRunOffTheRoadStopsAtAHouseWall) {
  const json script = json::array({
      {{"until", {{"event", "scene"}, {"name", "Animation"}}}, {"timeout", 30}},
      {{"click", "UIHomePanel/SubjectThreeButton"}, {"wait", 0.5}},
      {{"until", {{"event", "sound"}, {"clip", "开始考试，请起步"}}}, {"timeout", 30}},
      {{"teleport", {{"pos", {446.0, 0.05, 458.0}}, {"yaw", 270}}}},
      {{"throttle", true}},
      {{"hold", 10}},
      {{"throttle", false}},
      {{"action", "quit"}},
  });
  const DriveRun run = RunScript(script, "housewall");
  ASSERT_EQ(run.status, 0) << run.errors;
  constexpr double kWallX = 436.25;
  double nearest = 1e9, fastest = 0.0;
  for (const json& e : run.events) {
    if (e.value("event", "") != "pose" || e["pos"][0].get<double>() > 445.0) continue;  // before the teleport
    nearest = std::min(nearest, e["pos"][0].get<double>());
    fastest = std::max(fastest, e["kmh"].get<double>());
  }
  EXPECT_GT(fastest, 5.0) << "the car drove towards the house";
  EXPECT_GT(nearest, kWallX) << "the car's centre never passed the wall";
}

}  // namespace
}  // namespace examtest
