// Every fault of the two tests, reached by a drive through the game's own controls: the real
// program headless, launched from the home screen into the test, the car put near the item
// and driven into it wrongly, the event log then read for the tip, the prompt, the score and
// the failed panel. A few more runs show what is not a fault: a tip alone, and practice.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <future>
#include <string>
#include <vector>

#include "tests/game/exam/DriveRun.h"

namespace examtest {
namespace {

using Point = std::array<float, 2>;
using Path = std::vector<Point>;

// ---- script steps ----
json Teleport(float x, float z, float yaw, float y = 0.1f) { return {{"teleport", {{"pos", {x, y, z}}, {"yaw", yaw}}}}; }
// The path holds x and z only. The "stop" key is written only when asked for, and the timeout may
// need raising for slow drives: 85 m at 2.5 km/h takes about 122 s.
json Drive(const Path& path, float kmh, bool stop = false, float timeout = 150.0f) {
  json points = json::array();
  for (const Point& p : path) points.push_back({p[0], p[1]});
  json d = {{"path", points}, {"kmh", kmh}, {"timeout", timeout}};
  if (stop) d["stop"] = true;
  return {{"drive", d}};
}
// The doubled braces matter: nlohmann json reads a braced list of string-keyed pairs as an object,
// while {"gear", g} alone would become a two-element array.
json Gear(const char* g) { return {{"gear", g}}; }
json Signal(const char* s) { return {{"signal", s}}; }
json Hold(float s) { return {{"hold", s}}; }
json Throttle(bool on) { return {{"throttle", on}}; }
json Brake(bool on) { return {{"brake", on}}; }
json Click(const char* path) { return {{"click", path}, {"wait", 0.3}}; }

// Points on a circle around (cx, cz), angles in degrees from +x towards +z, the first left out.
Path Arc(float cx, float cz, float radius, float a0, float a1, int n = 8) {
  // Starts at 1 because the caller's path already ends on the arc's first point. An a1 below a0
  // turns the other way. For kRightTurn the last of the 8 points is (440, -654.75), exactly on
  // W_OUT.
  Path out;
  for (int i = 1; i <= n; ++i) {
    const float a = (a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(n)) * 3.14159265f / 180.0f;
    out.push_back({cx + radius * std::cos(a), cz + radius * std::sin(a)});
  }
  return out;
}
// Takes a by value and appends to that copy, so shared paths such as kRightTurn stay unchanged
// when a case extends them.
Path Join(Path a, const Path& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Practice switched on in the in-drive settings.
std::vector<json> Practice() {
  // The clicks run in order: open the settings from the game panel, flip the toggle, confirm the
  // tip, close. They need UIGamePanel on screen, so they come after the launch.
  return {Click("UIGamePanel/SetingButton"), Click("UIGameSetPanel/carStatetoggle"), Click("UIGameSetPanel/tipKnowBtn"),
          Click("UIGameSetPanel/closeBtn")};
}

// ---- the courses ----
// The road: lanes by their centre lines.
constexpr float SB = 446.0f;                             // southbound, x
// Heading west, the kerb lane is the one with the larger z; the two lanes are 3.5 m apart.
constexpr float W_OUT = -654.75f, W_IN = -658.25f;       // westbound kerb and overtaking lanes, z
constexpr float E_LEFT = -661.75f, E_KERB = -665.25f;    // eastbound left and kerb lanes, z
// The two lines lie 4.1 m apart; the cases for pulling over use that gap.
constexpr float NB = 460.87f, NB_KERB = 464.97f;         // northbound inner lane; at the kerb, x
const Path kRightTurn = Join(Join({{SB, -648.75f}}, Arc(SB - 6.0f, -648.75f, 6.0f, 0.0f, -90.0f)), {{420.0f, W_OUT}});
// The arc's centre is 8 m north of E_LEFT and 8 m west of NB, so the car leaves the eastbound lane
// and meets the northbound one without a kink.
const Path kLeftTurn = Join(Join({{NB - 8.0f, E_LEFT}}, Arc(NB - 8.0f, E_LEFT + 8.0f, 8.0f, -90.0f, 0.0f)), {{NB, -625.0f}});
// Half the distance between the two outer lanes, (-654.75 + 665.25) / 2 = 5.25 m, so the half
// circle of kUTurn ends exactly on E_KERB.
const float kUTurnRadius = (W_OUT - E_KERB) / 2.0f;
const Path kUTurn = Join(Join({{-525.0f, W_OUT}}, Arc(-525.0f, W_OUT - kUTurnRadius, kUTurnRadius, 90.0f, 270.0f, 12)),
                         {{-490.0f, E_KERB}});
// Four stops along the closed ground's curve, on its first arc (radius 7.5 around (3, 30.5)),
// a little inside its middle so that the body stays clear of both lines.
const Path kCurve = Arc(3.0f, 30.5f, 7.3f, 90.0f, 130.0f, 4);

// Selects the branch of Check, and with it which fields of a Fault are compared.
enum class Ends {
  Failed,    // the tip, the failure prompt once, the failed panel once, the score
  TipOnly,   // the tip, and the examination goes on
  Nothing,   // practice: no item starts, nothing fails
};

// Filled positionally, so the order of the fields matters. Fields left out at the end keep their
// defaults, which fit a failure that drops the score straight to 0.
struct Fault {
  const char* name;
  bool road;  // else the closed ground
  std::vector<json> steps;
  // Compared as a whole string with the logged tip, punctuation included. Practice cases leave it
  // empty because their branch doesn't read it.
  const char* tip;
  Ends ends = Ends::Failed;
  const char* closing = "";  // the tip that follows the reason, or ""
  // The full list is compared, not just the last entry. An explicit {} replaces the default and
  // means that no score may be logged after the launch.
  std::vector<float> scores = {0.0f};  // the scores after the launch's 100, in order
};

// The tips that follow a reason: after a closed-ground or collision failure, after a road failure.
const char* kEndTip = "考试结束，成绩不合格！";
const char* kRoadEndTip = "考试不合格!";

// Builds the table of drives. Each case starts from a fresh launch in its own process, so cases
// don't depend on each other; a case's index only names its folder.
std::vector<Fault> Faults() {
  std::vector<Fault> f;
  // ---- the road test ----
  f.push_back({"meeting traffic below the speed window", true,
               {Teleport(SB, 506.0f, 180.0f), Gear("two"), Drive({{SB, 278.0f}}, 15.0f)}, "会车速度过慢！", Ends::Failed, kRoadEndTip});
  f.push_back({"the zebra crossing without the brake", true,
               {Teleport(SB, 170.0f, 180.0f), Gear("two"), Drive({{SB, 100.0f}}, 40.0f)}, "通过路口未踩刹车！", Ends::Failed, kRoadEndTip});
  // No Gear step, so the car stays in the gear the launch gives it. The 64 m at 2.5 km/h take
  // about 92 s, inside the default timeout of 150 s.
  f.push_back({"the zebra crossing at a crawl", true, {Teleport(SB, 166.0f, 180.0f), Drive({{SB, 102.0f}}, 2.5f)},
               "通过路口速度过快！", Ends::Failed, kRoadEndTip});
  f.push_back({"the bus stop without the brake", true,
               {Teleport(SB, -410.0f, 180.0f), Gear("two"), Drive({{SB, -480.0f}}, 40.0f)}, "通过公交站台未踩刹车！", Ends::Failed,
               kRoadEndTip});
  f.push_back({"the bus stop at a crawl", true, {Teleport(SB, -414.0f, 180.0f), Drive({{SB, -476.0f}}, 2.5f)},
               "通过公交站台速度过快！", Ends::Failed, kRoadEndTip});
  // The path runs on to x 300, well past the turn, so that the verdict has been given before the
  // script ends.
  f.push_back({"the right turn without the signal", true,
               {Teleport(SB, -592.0f, 180.0f), Gear("two"), Drive(Join(kRightTurn, {{300.0f, W_OUT}}), 25.0f)},
               "右转弯没有开右转向灯！", Ends::Failed, kRoadEndTip});
  // Same turn as above, but the signal comes on only at x 330, after the corner. What remains is
  // 30 m at 25 km/h, a little over 4 s of signal.
  f.push_back({"the right turn with the signal on too late", true,
               {Teleport(SB, -592.0f, 180.0f), Gear("two"), Drive(Join(kRightTurn, {{330.0f, W_OUT}}), 25.0f), Signal("right"),
                Drive({{300.0f, W_OUT}}, 25.0f)},
               "右转向灯开启时间不够！", Ends::Failed, kRoadEndTip});
  // The signal is switched on at x 250 and the car is in the overtaking lane at x 236, about 2 s
  // later at 25 km/h.
  f.push_back({"overtaking with the left signal on too late", true,
               {Teleport(292.0f, W_OUT, -90.0f), Gear("two"), Drive({{250.0f, W_OUT}}, 25.0f), Signal("left"),
                Drive({{236.0f, W_IN}, {215.0f, W_IN}}, 25.0f)},
               "开启左转向灯时间不够！", Ends::Failed, kRoadEndTip});
  // Starts in the overtaking lane and moves out to the kerb lane, which takes it past on the
  // right.
  f.push_back({"overtaking on the right", true,
               {Teleport(292.0f, W_IN, -90.0f), Gear("two"), Drive({{260.0f, W_IN}, {244.0f, W_OUT}, {232.0f, W_OUT}}, 25.0f)},
               "超车道行驶错误,应左边超车！", Ends::Failed, kRoadEndTip});
  // The left signal is on for the 40 m before the first lane change, nearly 6 s, so that half is
  // in order. No right signal follows, which leaves the return as the only fault.
  f.push_back({"overtaking, back without the right signal", true,
               {Teleport(292.0f, W_OUT, -90.0f), Gear("two"), Signal("left"),
                Drive({{252.0f, W_OUT}, {236.0f, W_IN}, {180.0f, W_IN}, {164.0f, W_OUT}, {150.0f, W_OUT}}, 25.0f)},
               "开启右转向灯时间不够！", Ends::Failed, kRoadEndTip});
  f.push_back({"a lane change to the left without the signal", true,
               {Teleport(-458.0f, E_KERB, 90.0f), Gear("two"), Drive({{-425.0f, E_KERB}, {-409.0f, E_LEFT}, {-385.0f, E_LEFT}}, 25.0f)},
               "开启左转向灯时间不够！", Ends::Failed, kRoadEndTip});
  // The mirror of the case before: the same x positions with the two lanes swapped, so the
  // expected tip names the other signal.
  f.push_back({"a lane change to the right without the signal", true,
               {Teleport(-458.0f, E_LEFT, 90.0f), Gear("two"), Drive({{-425.0f, E_LEFT}, {-409.0f, E_KERB}, {-385.0f, E_KERB}}, 25.0f)},
               "开启右转向灯时间不够！", Ends::Failed, kRoadEndTip});
  // Driven at 14 km/h rather than 25 because the half circle has a radius of only 5.25 m.
  f.push_back({"the U-turn without the signal", true,
               {Teleport(-502.0f, W_OUT, -90.0f), Gear("two"), Drive(kUTurn, 14.0f)}, "开启左转向灯时间不够！", Ends::Failed, kRoadEndTip});
  // Third gear is engaged at x -285, inside the item, and kept to the end; no down-shift follows.
  f.push_back({"gears: up only", true,
               {Teleport(-312.0f, E_LEFT, 90.0f), Gear("two"), Drive({{-285.0f, E_LEFT}}, 25.0f), Gear("three"),
                Drive({{-45.0f, E_LEFT}}, 30.0f)},
               "未进行减挡操作！", Ends::Failed, kRoadEndTip});
  // The shift to third at x -306 falls before the item and must not count. Only the shift back to
  // second at x -285 does.
  f.push_back({"gears: down only, the up-shift made before the item", true,
               {Teleport(-330.0f, E_LEFT, 90.0f), Gear("two"), Drive({{-306.0f, E_LEFT}}, 25.0f), Gear("three"),
                Drive({{-285.0f, E_LEFT}}, 30.0f), Gear("two"), Drive({{-45.0f, E_LEFT}}, 25.0f)},
               "未进行加挡操作！", Ends::Failed, kRoadEndTip});
  f.push_back({"gears: neither", true, {Teleport(-312.0f, E_LEFT, 90.0f), Gear("two"), Drive({{-45.0f, E_LEFT}}, 25.0f)},
               "未进行加挡和减挡操作！", Ends::Failed, kRoadEndTip});
  f.push_back({"the left turn without the signal", true, {Teleport(372.0f, E_LEFT, 90.0f), Gear("two"), Drive(kLeftTurn, 25.0f)},
               "左转向灯开启时间不够！", Ends::Failed, kRoadEndTip});
  f.push_back({"the school without the brake", true,
               {Teleport(NB, -70.0f, 0.0f), Gear("two"), Drive({{NB, 25.0f}}, 40.0f)}, "通过学校未踩刹车！", Ends::Failed, kRoadEndTip});
  // Takes 85 m at 2.5 km/h, about 122 s, hence the timeout raised to 200 s.
  f.push_back({"the school at a crawl", true, {Teleport(NB, -64.0f, 0.0f), Drive({{NB, 21.0f}}, 2.5f, false, 200.0f)},
               "通过学校速度过快！", Ends::Failed, kRoadEndTip});
  // Drifts 1.63 m to the right, from x 460.87 to 462.5, and then stays there.
  f.push_back({"driving straight onto the lane line", true,
               {Teleport(NB, 292.0f, 0.0f), Gear("two"), Drive({{NB, 310.0f}, {462.5f, 330.0f}, {462.5f, 360.0f}}, 25.0f)},
               "未保持直线行驶！", Ends::Failed, kRoadEndTip});
  f.push_back({"pulling over without the signal", true,
               {Teleport(NB, 494.0f, 0.0f), Gear("two"), Drive({{NB, 508.0f}, {NB_KERB, 524.0f}, {NB_KERB, 540.0f}}, 20.0f, true)},
               "开启右转灯时间不够！", Ends::Failed, kRoadEndTip});
  // The signal is on from the start, so the only fault left is the stop on the inner lane's centre
  // line, 4.1 m short of NB_KERB.
  f.push_back({"pulling over far from the kerb", true,
               {Teleport(NB, 494.0f, 0.0f), Gear("two"), Signal("right"), Drive({{NB, 540.0f}}, 20.0f, true)}, "与路边距离过远！",
               Ends::Failed, kRoadEndTip});
  // Reverse is engaged twice without leaving the item. First gear with the brake held for 1.5 s
  // separates the two, and each reverse lasts only 0.6 s.
  f.push_back({"two short reverses in one item", true,
               {Teleport(NB, 292.0f, 0.0f), Gear("two"), Drive({{NB, 318.0f}}, 20.0f, true), Gear("R"), Brake(false), Throttle(true),
                Hold(0.6f), Throttle(false), Gear("one"), Brake(true), Hold(1.5f), Gear("R"), Brake(false), Hold(0.6f)},
               "车辆操作错误！", Ends::Failed, kRoadEndTip});
  // The hold is 21 s, one more than the limit, so the case doesn't hang on the exact moment the
  // car came to rest.
  f.push_back({"a 20 s stop in an item", true,
               {Teleport(NB, 292.0f, 0.0f), Gear("two"), Drive({{NB, 318.0f}}, 20.0f, true), Hold(21.0f)}, "中途停车扣100分!",
               Ends::Failed});
  f.push_back({"into the boundary wall", true, {Teleport(524.0f, 0.0f, 90.0f), Throttle(true), Hold(6.0f)}, "车轮压线，扣100分!",
               Ends::Failed, kEndTip});
  // Starts in the slow car's lane and keeps the throttle on without steering, so the contact is
  // from behind.
  f.push_back({"into the slow car", true, {Teleport(212.0f, W_OUT, -90.0f), Throttle(true), Hold(8.0f)}, "撞到车辆，扣100分!",
               Ends::Failed, kEndTip});
  // The teleport skips the exit of the item just entered, so the next entry is crossed with the
  // first item still open.
  f.push_back({"an item entered before the passed item's exit", true,
               {Teleport(NB, 292.0f, 0.0f), Gear("two"), Drive({{NB, 310.0f}}, 20.0f), Teleport(NB, 497.0f, 0.0f),
                Drive({{NB, 506.0f}}, 10.0f)},
               "离开考试区域！", Ends::Failed, kRoadEndTip});
  // Signals and parks at the kerb as the item wants, waits a second for the pass, then teleports
  // back in front of the same entry.
  f.push_back({"an item entered after the pass", true,
               {Teleport(NB, 494.0f, 0.0f), Gear("two"), Signal("right"),
                Drive({{NB, 506.0f}, {NB_KERB, 522.0f}, {NB_KERB, 540.0f}}, 20.0f, true), Hold(1.0f), Teleport(NB, 494.0f, 0.0f),
                Drive({{NB, 506.0f}}, 10.0f)},
               "离开考试区域！", Ends::Failed, kRoadEndTip});
  // Here the road's end text is itself the reason, so no closing tip is named.
  f.push_back({"an exit crossed while the item is judged", true,
               {Teleport(292.0f, W_OUT, -90.0f), Gear("two"), Drive({{280.0f, W_OUT}}, 20.0f), Teleport(96.0f, W_OUT, -90.0f),
                Drive({{84.0f, W_OUT}}, 10.0f)},
               kRoadEndTip, Ends::Failed});
  // No item is running when the exit is crossed. On the road this gives a tip alone; the
  // closed-ground case of the same name fails the test.
  f.push_back({"an exit crossed between items", true, {Teleport(SB, 276.0f, 180.0f), Drive({{SB, 262.0f}}, 8.0f)}, "请前往下一个项目！",
               Ends::TipOnly, "", {}});
  {
    // Strings together a crash, an item's entry and a stray exit, each of which would give a tip
    // or a failure in the examination, to show that practice ignores them all.
    std::vector<json> steps = Practice();
    // The throttle is released before the teleport, otherwise the car would drive off from its new
    // place.
    for (const json& s : {Teleport(212.0f, W_OUT, -90.0f), Throttle(true), Hold(8.0f), Throttle(false), Teleport(SB, 506.0f, 180.0f),
                          Drive({{SB, 490.0f}}, 9.0f), Teleport(SB, 276.0f, 180.0f), Drive({{SB, 262.0f}}, 8.0f)})
      steps.push_back(s);
    f.push_back({"practice on the road", true, steps, "", Ends::Nothing, "", {}});
  }

  // ---- the closed ground ----
  {
    // Five 20 s stops in the curve, moving a little between them.
    std::vector<json> steps = {Teleport(9.5f, 38.0f, -90.0f, 0.09f), Drive({{4.0f, 38.0f}}, 4.0f, true), Hold(21.0f)};
    // Adds four stops to the one above. Neighbouring points are 10 degrees apart on a radius of
    // 7.3 m, so the car moves about 1.3 m between holds.
    for (const Point& p : kCurve) {
      steps.push_back(Drive({p}, 3.0f, true));
      steps.push_back(Hold(21.0f));
    }
    // Five points go per stop. Four stops leave 80, still a pass, and only the fifth brings 75 and
    // the failure, so this failed run ends without a score of 0.
    f.push_back({"five 20 s stops in the curve", false, steps, "中途停车扣5分!", Ends::Failed, "",
                 {95.0f, 90.0f, 85.0f, 80.0f, 75.0f}});
  }
  // Begins at the launch mark without a teleport. The first drive enters side parking, then the
  // car is put in front of the hill and drives into that item.
  f.push_back({"an item entered while one is judged", false,
               {Drive({{22.5f, -53.0f}}, 5.0f), Teleport(22.5f, -29.5f, 0.0f, 0.09f), Drive({{22.5f, -23.0f}}, 5.0f)},
               "离开考试区域，成绩不合格！", Ends::Failed, kEndTip});
  // Stops at z -31, after the parking item's exit and before the next entry. The same way driven
  // on to z -22 is a failure, in the case on skipping side parking.
  f.push_back({"side parking left by its exit", false, {Drive({{22.85f, -50.0f}, {22.6f, -31.0f}}, 9.0f, true)}, "请返回考试区域！",
               Ends::TipOnly, "", {}});
  f.push_back({"an exit crossed between items", false, {Teleport(22.5f, -40.0f, 0.0f, 0.09f), Drive({{22.5f, -30.0f}}, 5.0f, true)},
               "请返回下个项目的考试区域！", Ends::Failed, kEndTip});
  // Keeps z 38 while the curve bends away towards lower z after x 3, so the wheels run over its
  // outer line.
  f.push_back({"the curve left straight on", false, {Teleport(9.5f, 38.0f, -90.0f, 0.09f), Drive({{4.0f, 38.0f}, {-8.0f, 38.0f}}, 5.0f)},
               "停车位置触碰到边界，扣100分！", Ends::Failed, kEndTip});
  // Past the side bay, then back into it on an S that ends at x.
  auto intoTheSideBay = [](float x) {
    // A half cosine moves the car sideways and has no sideways slope at either end, so it finishes
    // parallel to the bay. For x 27.5, step 5 is halfway: x 25.5, z -44.1.
    Path s;
    for (int i = 1; i <= 10; ++i)
      s.push_back({23.5f + (x - 23.5f) * (1.0f - std::cos(3.14159265f * static_cast<float>(i) / 10.0f)) / 2.0f,
                   -40.8f - 0.66f * static_cast<float>(i)});
    // A last straight piece to z -47.9, the middle of the bay's length, so the position across the
    // bay is the only thing that varies between the cases.
    s.push_back({x, -47.9f});
    // The drive carries no direction of its own: the car has to stop beyond the bay and engage R
    // before the second path, which runs backwards.
    return std::vector<json>{Drive({{22.7f, -58.0f}, {22.85f, -54.0f}, {23.3f, -48.0f}, {23.5f, -44.0f}, {23.5f, -40.0f}}, 6.0f, true),
                             Gear("R"), Drive(Join({{23.5f, -40.8f}}, s), 3.0f, true)};
  };
  f.push_back({"side parking with the wheels over the bay's back line", false, intoTheSideBay(27.5f), "停车位置触碰到白色边界！",
               Ends::Failed, kEndTip});
  // Ends 1.2 m to the lane side of the bay's middle at x 26.5; the case before ends about 1 m to
  // the other side.
  f.push_back({"side parking half on the lane", false, intoTheSideBay(25.3f), "停车位置触碰到白色边界！", Ends::Failed, kEndTip});
  // Into reverse parking, past the bays, then back into the bay whose centre line is x.
  auto intoAReverseBay = [](float x) {
    // Down the entry lane, a quarter circle to the left, then along the row of bays until 8 m past
    // x, leaving room to reverse in.
    const Path lane = Join(Join({{-38.0f, -30.0f}, {-38.0f, -57.0f}}, Arc(-31.5f, -57.0f, 6.5f, 180.0f, 270.0f, 10)),
                           {{-25.0f, -63.6f}, {x + 7.0f, -63.9f}, {x + 8.0f, -63.9f}});
    // The way back is a quarter circle of radius 4 m from (x + 4, -63.9) to (x, -67.9), then
    // straight to z -70.35. For x -22.95 the arc begins at -18.95.
    return std::vector<json>{Teleport(-38.0f, -14.0f, 180.0f, 0.09f), Drive(lane, 8.0f, true), Gear("R"),
                             Drive(Join(Join({{x + 6.5f, -63.9f}, {x + 4.0f, -63.9f}}, Arc(x + 4.0f, -67.9f, 4.0f, 90.0f, 180.0f, 10)),
                                        {{x, -69.0f}, {x, -70.35f}}),
                                   3.0f, true)};
  };
  // The right bay is centred on x -20. This one is driven just as neatly into the bay 2.95 m
  // beside it, so only the choice of bay is at fault.
  f.push_back({"reverse parking in the neighbouring bay", false, intoAReverseBay(-22.95f), "停车位置触碰到边界，扣100分！", Ends::Failed,
               kEndTip});
  // The closed ground is a road: an item is reached only along it, and left only by its exit.
  f.push_back({"straight from the start to reverse parking", false, {Drive({{21.0f, -57.0f}, {10.0f, -62.0f}, {-20.0f, -64.0f}}, 8.0f)},
               "停车位置触碰到边界，扣100分！", Ends::Failed, kEndTip});
  // Runs at x 18, 4.5 m beside the ramp's lane at x 22.5, and rejoins the lane beyond it.
  f.push_back({"the hill passed beside the ramp", false,
               {Teleport(22.5f, -29.5f, 0.0f, 0.09f), Drive({{21.5f, -26.0f}, {18.0f, -20.0f}, {18.0f, 10.0f}, {22.5f, 20.0f}}, 8.0f)},
               "停车位置触碰到边界，扣100分！", Ends::Failed, kEndTip});
  // The entry is crossed properly and the path ends at the exit, so the points between, which
  // swing round outside the curve, have to cause the failure.
  f.push_back({"the curve left after its entry, its exit reached round the outside", false,
               {Teleport(9.5f, 38.0f, -90.0f, 0.09f),
                Drive({{6.0f, 38.0f}, {5.2f, 40.5f}, {5.0f, 44.0f}, {-4.0f, 45.0f}, {-14.0f, 42.0f}, {-21.0f, 34.0f}, {-21.0f, 26.0f},
                       {-17.0f, 23.0f}},
                      5.0f)},
               "停车位置触碰到边界，扣100分！", Ends::Failed, kEndTip});
  // Drives on without a teleport: the parking item is left through its exit unparked and the
  // hill's entry is crossed while it is still open.
  f.push_back({"side parking skipped along the road", false, {Drive({{22.85f, -50.0f}, {22.6f, -34.0f}, {22.5f, -22.0f}}, 9.0f)},
               "离开考试区域，成绩不合格！", Ends::Failed, kEndTip});
  // The drive aims for z -7.5, already 1 m beyond the stop line at z -8.5, and the front bumper
  // reaches further still. Half a metre is the tolerance.
  f.push_back({"hill start stopped past the target", false, {Teleport(22.5f, -29.5f, 0.0f, 0.09f), Drive({{22.5f, -7.5f}}, 6.0f, true)},
               "停车位置过远，扣100分！", Ends::Failed, kEndTip});
  // 1.05 m to the right of the lane's middle, which puts the right-hand wheels on the side line.
  // The stop is on the slope, short of the line.
  f.push_back({"hill start stopped on the side line", false,
               {Teleport(22.5f, -29.5f, 0.0f, 0.09f), Drive({{22.5f, -26.0f}, {23.55f, -20.0f}, {23.55f, -12.0f}}, 5.0f, true)},
               "停车位置触碰到边界，扣100分！", Ends::Failed, kEndTip});
  f.push_back({"into the boundary wall", false, {Teleport(31.0f, -60.0f, 90.0f, 0.09f), Throttle(true), Hold(6.0f)}, "车轮压线，扣100分!",
               Ends::Failed, kEndTip});
  {
    // The wall and the stray exit both fail the examination in cases above; in practice neither
    // may leave a mark.
    std::vector<json> steps = Practice();
    for (const json& s : {Teleport(31.0f, -60.0f, 90.0f, 0.09f), Throttle(true), Hold(6.0f), Throttle(false),
                          Teleport(22.5f, -40.0f, 0.0f, 0.09f), Drive({{22.5f, -30.0f}}, 5.0f, true)})
      steps.push_back(s);
    f.push_back({"practice on the closed ground", false, steps, "", Ends::Nothing, "", {}});
  }
  return f;
}

// The launch from the home screen into the test, the case's steps, then three seconds for the
// queued tips and the quit.
json Script(const Fault& f) {
  // Waits on logged events instead of fixed times, so a slow start doesn't upset the script. The
  // home screen is clicked once the scene is up, and the case's steps wait for the start prompt.
  json script = json::array({{{"until", {{"event", "scene"}, {"name", "Animation"}}}, {"timeout", 30}},
                             {{"click", f.road ? "UIHomePanel/SubjectThreeButton" : "UIHomePanel/SubjectTwoButton"}, {"wait", 0.5}},
                             {{"until", {{"event", "sound"}, {"clip", "开始考试，请起步"}}}, {"timeout", 30}}});
  for (const json& s : f.steps) script.push_back(s);
  script.push_back(Hold(3.0f));
  // Ends the program from the script, so that Check can demand exit status 0.
  script.push_back({{"action", "quit"}});
  return script;
}

// The events after the launch (the first score of 100).
std::vector<json> AfterLaunch(const DriveRun& run) {
  std::vector<json> out;
  bool launched = false;
  for (const json& e : run.events) {
    // The copy comes before the flag is set, so the launch's own score is left out and the list
    // begins with the event after it. A run that never launched gives an empty list.
    if (launched) out.push_back(e);
    if (e.value("event", "") == "score") launched = true;
  }
  return out;
}

void Check(const Fault& f, const DriveRun& run) {
  SCOPED_TRACE(std::string(f.road ? "road: " : "closed ground: ") + f.name);
  // Expected, not asserted: the log is still examined after a bad exit, and the program's error
  // output is shown with the failure.
  EXPECT_EQ(run.status, 0) << run.errors;
  std::vector<std::string> tips, clips, scores, failedPanels, items, states;
  for (const json& e : AfterLaunch(run)) {
    const std::string kind = e.value("event", "");
    if (kind == "tip") tips.push_back(e.value("text", ""));
    // Only sounds of kind "2d" count as prompts; other kinds would disturb the count of exactly
    // one.
    if (kind == "sound" && e.value("kind", "") == "2d") clips.push_back(e.value("clip", ""));
    // Scores are compared as JSON text, as are the wanted ones, so 95.0f becomes "95.0" on both
    // sides provided the log writes it as a floating-point number.
    if (kind == "score") scores.push_back(e["value"].dump());
    // Only the number of entries matters, hence the empty strings.
    if (kind == "panel" && e.value("name", "") == "UIGameOverPanel" && e.value("action", "") == "open") failedPanels.push_back("");
    if (kind == "item") items.push_back(e.value("code", ""));
    if (kind == "state") states.push_back(e.value("value", ""));
  }
  const auto count = [](const std::vector<std::string>& v, const std::string& x) { return std::count(v.begin(), v.end(), x); };
  std::vector<std::string> wantScores;
  for (float s : f.scores) wantScores.push_back(json(s).dump());
  switch (f.ends) {
    case Ends::Failed: {
      const auto reason = std::find(tips.begin(), tips.end(), f.tip);
      // Has to stop here on failure: the search for the closing tip starts at reason + 1, which
      // doesn't exist past the end.
      ASSERT_NE(reason, tips.end()) << "no tip " << f.tip;
      if (*f.closing) {
        // The closing tip must come after the reason, but other tips may stand between them.
        EXPECT_NE(std::find(reason + 1, tips.end(), f.closing), tips.end()) << "no closing tip";
      }
      EXPECT_EQ(count(clips, "考试不合格"), 1);
      EXPECT_EQ(failedPanels.size(), 1u);
      EXPECT_EQ(scores, wantScores);
      ASSERT_FALSE(states.empty());
      EXPECT_EQ(states.back(), "GameOver");
      break;
    }
    case Ends::TipOnly:
      // Exactly once, so a tip repeated while the car stands in the trigger would be noticed.
      EXPECT_EQ(count(tips, f.tip), 1);
      EXPECT_EQ(count(clips, "考试不合格"), 0);
      EXPECT_TRUE(failedPanels.empty());
      EXPECT_TRUE(scores.empty());
      break;
    case Ends::Nothing:
      EXPECT_TRUE(items.empty());
      EXPECT_EQ(count(clips, "考试不合格"), 0);
      EXPECT_TRUE(failedPanels.empty());
      EXPECT_TRUE(scores.empty());
      // Also catches a run that never launched, whose empty lists would satisfy the checks above.
      ASSERT_FALSE(states.empty());
      EXPECT_EQ(states.back(), "Exercise");
      break;
  }
}

// Runs the table in groups of three processes. A group is checked completely before the next one
// starts, so the slowest drive sets the pace of its group.
TEST(FaultDrive, EveryFaultIsReachedByADriveAndEndsTheTestAsItShould) {
  const std::vector<Fault> faults = Faults();
  const auto base = testsupport::ScratchFolder();
  // Three games at a time, as many as the machine's test slots.
  constexpr std::size_t kAtOnce = 3;
  for (std::size_t first = 0; first < faults.size(); first += kAtOnce) {
    std::vector<std::future<DriveRun>> runs;
    // std::min shortens the last group. The lambda copies i, because the loop changes it while the
    // threads run, and refers to faults and base, which outlive the futures.
    for (std::size_t i = first; i < std::min(first + kAtOnce, faults.size()); ++i)
      runs.push_back(std::async(std::launch::async, [&, i] { return RunScriptIn(Script(faults[i]), base / ("fault" + std::to_string(i))); }));
    // get() waits for the run and passes on an exception from its thread. Checking here keeps
    // gtest's traces, which belong to a thread, with their assertions. A failed ASSERT leaves only
    // that one Check, so the other cases are still judged.
    for (std::size_t i = first; i < first + runs.size(); ++i) Check(faults[i], runs[i - first].get());
  }
}

}  // namespace
}  // namespace examtest
