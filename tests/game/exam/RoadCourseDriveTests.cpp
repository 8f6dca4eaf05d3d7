// The road course gives the verdict a real examiner would give: drives through the game's own
// controls (the real program, headless, launched from the home screen into the road test) at
// the places where the layout decides the verdict: the lane lines of the lane change and of
// driving straight, the pull-over kerb for every car of the table, the meeting car and the
// speed of meeting traffic.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <future>
#include <string>
#include <vector>

#include "tests/game/exam/DriveRun.h"

namespace examtest {
namespace {

using Point = std::array<float, 2>;

json Teleport(float x, float z, float yaw) { return {{"teleport", {{"pos", {x, 0.1f, z}}, {"yaw", yaw}}}}; }
json Drive(const std::vector<Point>& path, float kmh, bool stop = false) {
  json points = json::array();
  for (const Point& p : path) points.push_back({p[0], p[1]});
  json d = {{"path", points}, {"kmh", kmh}, {"timeout", 150}};
  if (stop) d["stop"] = true;
  return {{"drive", d}};
}
json Gear(const char* g) { return {{"gear", g}}; }
json Signal(const char* s) { return {{"signal", s}}; }

// The road's lanes and lines (x of the boulevard's, z of the avenue's).
constexpr float SB = 446.0f;              // the west road's southbound lane, x
constexpr float ONCOMING = 449.5f;        // its oncoming lane, where the meeting car stands, x
constexpr float NB_IN = 460.87f;          // the inner northbound lane, x
constexpr float NB_LINE = 462.62f;        // the northbound lane line, x
constexpr float NB_KERB_LANE = 464.37f;   // the northbound kerb lane, x
constexpr float E_LINE = -663.5f, E_LEFT = -661.75f;  // the eastbound lane line and left lane, z

// The inner edge of the northbound carriageway's edge line, beside which the car pulls over, x,
// as the road scene paints it.
float EdgeLineInner() {
  const json scene = ReadJson(std::filesystem::path(ROADTEST_SOURCE_DIR) / "content/scenes/Game2.json");
  for (const json& root : scene["roots"])
    if (root["name"] == "Roads")
      for (const json& o : root["children"])
        if (o["name"] == "S1_EdgeE") return o["position"][0].get<float>() - 0.5f * o["components"][0]["size"][0].get<float>();
  ADD_FAILURE() << "no edge line S1_EdgeE in the road scene";
  return 0.0f;
}

// Half the width of each car of the table across its body at the bumpers, m.
struct Car {
  int id;
  float halfWidth;
};
constexpr std::array<Car, 3> kCars{{{1001, 0.90f}, {1003, 0.95f}, {1004, 0.89f}}};

struct Verdict {
  std::string name;
  int car = 1001;
  std::vector<json> steps;
  std::string tip;     // the tip that decides it
  bool passes = true;  // the item passes (no failure), or the examination fails
};

json Script(const Verdict& v) {
  json script = json::array({{{"until", {{"event", "scene"}, {"name", "Animation"}}}, {"timeout", 30}},
                             {{"click", "UIHomePanel/SubjectThreeButton"}, {"wait", 0.5}},
                             {{"until", {{"event", "sound"}, {"clip", "开始考试，请起步"}}}, {"timeout", 30}}});
  for (const json& s : v.steps) script.push_back(s);
  script.push_back({{"hold", 3.0}});
  script.push_back({{"action", "quit"}});
  return script;
}

// Runs the drive in the car of the table that it names, chosen in the saved record.
DriveRun RunIn(const Verdict& v, const std::filesystem::path& dir) {
  std::filesystem::create_directories(dir / "data");
  std::ofstream(dir / "data" / "Data.json")
      << json({{"carData", {{"currentCarItemId", v.car}, {"UnlockCarId", {1001, 1003, 1004}}}}}).dump();
  return RunScriptIn(Script(v), dir);
}

void Check(const Verdict& v, const DriveRun& run) {
  SCOPED_TRACE(v.name + " in car " + std::to_string(v.car));
  EXPECT_EQ(run.status, 0) << run.errors;
  const auto tips = run.Of("tip", "text");
  EXPECT_NE(std::find(tips.begin(), tips.end(), v.tip), tips.end()) << "no tip " << v.tip;
  const bool failed = run.Has("panel", "name", "UIGameOverPanel");
  EXPECT_EQ(failed, !v.passes);
  if (v.passes) {
    EXPECT_FALSE(run.Has("sound", "clip", "考试不合格"));
  }
  for (const char* crash : {"撞到车辆，扣100分!", "车轮压线，扣100分!"}) {
    if (v.tip != crash) {
      EXPECT_EQ(std::find(tips.begin(), tips.end(), crash), tips.end()) << crash;
    }
  }
}

void RunAll(const std::vector<Verdict>& verdicts) {
  const auto base = testsupport::ScratchFolder();
  constexpr std::size_t kAtOnce = 3;  // as many games at a time as the machine's test slots
  for (std::size_t first = 0; first < verdicts.size(); first += kAtOnce) {
    std::vector<std::future<DriveRun>> runs;
    for (std::size_t i = first; i < std::min(first + kAtOnce, verdicts.size()); ++i)
      runs.push_back(std::async(std::launch::async, [&, i] { return RunIn(verdicts[i], base / ("drive" + std::to_string(i))); }));
    for (std::size_t i = first; i < first + runs.size(); ++i) Check(verdicts[i], runs[i - first].get());
  }
}

// A lane line is seen from the moment its item starts: a car already astride the line when it
// enters the item is judged on the line it drives off.
TEST(RoadCourseDrive, LaneLinesAreJudgedFromTheirItemsEntry) {
  RunAll({
      {"a left lane change started astride the lane line, with the left signal", 1001,
       {Teleport(-462.0f, E_LINE, 90.0f), Gear("two"), Signal("left"), Drive({{-432.0f, E_LINE}, {-418.0f, E_LEFT}, {-400.0f, E_LEFT}}, 15.0f),
        Signal("left"), Drive({{-330.0f, E_LEFT}}, 20.0f)},
       "变更车道合格！"},
      {"driving straight astride the lane line from before its entry", 1001,
       {Teleport(NB_LINE, 292.0f, 0.0f), Gear("two"), Drive({{NB_LINE, 400.0f}}, 20.0f)}, "未保持直线行驶！", false},
      {"driving straight in the inner lane", 1001, {Teleport(NB_IN, 292.0f, 0.0f), Gear("two"), Drive({{NB_IN, 486.0f}}, 25.0f)},
       "直线行驶合格！"},
  });
}

// Pulling over: standing with the right side 5 to 25 cm from the edge line passes, 40 cm from
// it is too far, for every car of the table.
TEST(RoadCourseDrive, PullingOverPassesWithin25cmOfTheEdgeLineForEveryCar) {
  const float edgeLine = EdgeLineInner();
  std::vector<Verdict> verdicts;
  for (const Car& car : kCars)
    for (const float gap : {0.05f, 0.25f, 0.40f}) {
      const float x = edgeLine - gap - car.halfWidth;
      const bool passes = gap < 0.3f;
      verdicts.push_back({"standing " + std::to_string(static_cast<int>(gap * 100.0f + 0.5f)) + " cm from the edge line", car.id,
                          {Teleport(x, 492.0f, 0.0f), Signal("right"), Drive({{x, 530.0f}}, 10.0f, true)},
                          passes ? "靠边停车合格！" : "与路边距离过远！", passes});
    }
  RunAll(verdicts);
}

// Meeting traffic meets a car in the oncoming lane beside the centre line; the player's lanes
// are clear; and a crawl through the item is told it was too slow, not too fast.
TEST(RoadCourseDrive, MeetingTrafficMeetsAnOncomingCarAndSaysWhetherTheCarWasTooSlowOrTooFast) {
  RunAll({
      {"keeping right past the meeting car", 1003,
       {Teleport(SB - 0.6f, 506.0f, 180.0f), Gear("two"), Drive({{SB - 0.6f, 490.0f}, {SB - 0.6f, 300.0f}}, 25.0f)}, "会车项目合格！"},
      {"over the centre line into the oncoming lane", 1001,
       {Teleport(SB, 506.0f, 180.0f), Gear("two"), Drive({{SB, 475.0f}, {ONCOMING, 450.0f}, {ONCOMING, 440.0f}}, 20.0f),
        {{"throttle", true}}, {{"hold", 12.0}}},
       "撞到车辆，扣100分!", false},
      {"a crawl through meeting traffic", 1001, {Teleport(SB, 506.0f, 180.0f), Drive({{SB, 278.0f}}, 8.0f)}, "会车速度过慢！", false},
      {"a rush through meeting traffic", 1001,
       {Teleport(SB, 585.0f, 180.0f), Gear("two"), Drive({{SB, 560.0f}}, 30.0f), Gear("three"), Drive({{SB, 278.0f}}, 38.0f)},
       "会车速度过快！", false},
      {"driving straight in the kerb lane", 1004,
       {Teleport(NB_KERB_LANE, 292.0f, 0.0f), Gear("two"), Drive({{NB_KERB_LANE, 486.0f}}, 25.0f)}, "直线行驶合格！"},
  });
}

}  // namespace
}  // namespace examtest
