// A whole taxi order driven through the game program by a script, headless on real physics:
// the home screen's free-drive button, the phone's taxi app, a drive through the streets to the
// passenger, the ride code typed wrong and then right, a drive to the destination and the
// drop-off walk. The points
// and the code are the game's own random draws; a run repeats them exactly for the same
// inputs, so a first run learns the points and a second the code before the whole order runs.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/game/taxi/TownRoute.h"
#include "tests/support/GameRun.h"
#include "tests/support/TestFolders.h"

namespace {

using nlohmann::json;
using testsupport::GameRun;

// Each run keeps its own folder beside the test's, so all three can be looked at afterwards.
GameRun RunGame(const json& script, const std::string& tag) {
  const auto dir = testsupport::ScratchFolder().parent_path() / ("ScriptedOrder." + tag);
  std::filesystem::remove_all(dir);
  return testsupport::RunScriptIn(script, dir, {.arguments = "--seconds 1200"});
}

json Scene() { return testsupport::ReadJson(std::filesystem::path(ROADTEST_SOURCE_DIR) / "content/scenes/SaiDao.json"); }

// The facing of the town's order point at a position (from the scene), degrees.
float PointYaw(const json& pos) {
  const json scene = Scene();
  for (const auto& root : scene["roots"])
    if (root["name"] == "CarTaskPoints")
      for (const auto& p : root["children"])
        if (std::hypot(p["position"][0].get<float>() - pos[0].get<float>(), p["position"][2].get<float>() - pos[2].get<float>()) < 0.01f)
          return p["rotation"][1].get<float>();
  ADD_FAILURE() << "no order point at " << pos.dump();
  return 0.0f;
}

// Where the drive starts: the town's start mark, in its lane.
taxitest::LanePose StartLane() {
  const json scene = Scene();
  for (const auto& root : scene["roots"])
    if (root["name"] == "CarPos")
      for (const auto& p : root["children"])
        if (p["name"] == "StartPos")
          return {{p["position"][0].get<float>(), p["position"][2].get<float>()}, taxitest::Heading::FromYaw(p["rotation"][1].get<float>())};
  ADD_FAILURE() << "no start mark in the town";
  return {};
}

// A spot of the kerb lane beside the point: `along` metres past it (negative: before it). The
// point faces the street, the lane's middle 3.75 m ahead of it, and the lane's traffic runs to
// the point's right.
taxitest::LanePose Lane(const json& point, float along) {
  const float yaw = PointYaw(point);
  const float rad = (3.14159265f / 180.0f) * yaw;
  const float fx = std::sin(rad), fz = std::cos(rad);  // forward
  const float rx = std::cos(rad), rz = -std::sin(rad);  // right
  constexpr float kKerbLane = 3.75f;
  return {{point[0].get<float>() + kKerbLane * fx + along * rx, point[2].get<float>() + kKerbLane * fz + along * rz},
          taxitest::Heading::FromYaw(yaw + 90.0f)};
}

// The drive through the streets from `from` to beside the point, stopping there. Returns the
// step; `from` becomes where the car stands afterwards.
json DriveTo(taxitest::LanePose& from, const json& point) {
  const taxitest::LanePose to = Lane(point, 0.5f);
  const taxitest::TownRoute town({-80.0f, 0.0f, 80.0f});
  json path = json::array();
  for (const engine::Vec2& p : town.Path(from, to)) path.push_back({p.x, p.y});
  from = to;
  return json::array({{{"drive", {{"path", path}, {"kmh", 12}, {"stop", true}, {"timeout", 300}}}}});
}

json Click(const std::string& path) { return {{"click", path}}; }
json Until(const std::string& stage, double timeout = 10) {
  return {{"until", {{"event", "order"}, {"stage", stage}}}, {"timeout", timeout}};
}
json Hold(double s) { return {{"hold", s}}; }

void Append(json& script, const json& steps) {
  for (const auto& s : steps) script.push_back(s);
}

TEST(ScriptedOrder, AWholeOrderRunsThroughThePhoneOnRealPhysics) {
  // Into the town, the phone open on the taxi app, a search.
  json script = json::array({{{"until", {{"event", "panel"}, {"name", "UIHomePanel"}, {"action", "open"}}}, {"timeout", 20}},
                             Hold(0.5), Click("UIHomePanel/SaiDaoBtn"),
                             {{"until", {{"event", "panel"}, {"name", "UILoadingPanel"}, {"action", "close"}}}, {"timeout", 30}},
                             Hold(1.0), Click("UIGamePanel/PhoneBtn"), Hold(0.5), Click("UIPhonePanel/TaxiBtn"), Hold(0.2),
                             Click("UIPhonePanel/StartSearchOrderBtn"), Until("Offered", 5), Hold(0.3)});
  json quit = json::array({{{"action", "quit"}}});

  json first = script;
  Append(first, quit);
  const GameRun offer = RunGame(first, "offer");
  ASSERT_EQ(offer.status, 0) << offer.errors;
  ASSERT_EQ(offer.Of("order").size(), 1u);
  const json pickup = offer.Of("order")[0]["pickup"];
  const json destination = offer.Of("order")[0]["destination"];

  // Accepted, driven through the streets to the passenger, boarded: the code appears with the
  // ride-code page.
  taxitest::LanePose car = StartLane();
  Append(script, json::array({Click("UIPhonePanel/ConfirmBtn"), Until("ToPickup", 5), Click("UIPhonePanel/CloseBtn"), Hold(0.5)}));
  Append(script, DriveTo(car, pickup));
  Append(script, json::array({Until("AwaitCode", 10), Hold(0.5)}));
  json second = script;
  Append(second, quit);
  const GameRun boarded = RunGame(second, "boarded");
  ASSERT_EQ(boarded.status, 0) << boarded.errors;
  ASSERT_EQ(boarded.Of("order").back()["stage"], "AwaitCode");
  EXPECT_EQ(boarded.Of("order").back()["pickup"], pickup);
  const std::string code = boarded.Of("order").back()["code"];

  // A wrong code first (nothing happens), then the right one; the drive to the destination, the
  // drop-off and the walk.
  const std::string wrong = code == "1000" ? "1001" : "1000";
  Append(script, json::array({Click("UIPhonePanel/passwordInput"), Hold(0.1), {{"type", wrong}}, Hold(0.1),
                              Click("UIPhonePanel/ConfirmPasswardBtn"), Hold(1.5), Click("UIPhonePanel/passwordInput"),
                              Hold(0.1)}));
  for (int i = 0; i < 4; ++i) Append(script, json::array({{{"key", "Backspace"}, {"action", "tap"}}, Hold(0.05)}));
  Append(script, json::array({{{"type", code}}, Hold(0.1), Click("UIPhonePanel/ConfirmPasswardBtn"), Until("ToDestination", 3),
                              Click("UIPhonePanel/CloseBtn"), Hold(0.5)}));
  Append(script, DriveTo(car, destination));
  Append(script, json::array({Until("Idle", 15), Hold(0.5)}));  // the drop-off comes as the drive stops
  Append(script, quit);
  const GameRun whole = RunGame(script, "whole");
  ASSERT_EQ(whole.status, 0) << whole.errors;

  std::vector<std::string> stages;
  for (const auto& e : whole.Of("order")) stages.push_back(e["stage"]);
  const std::vector<std::string> expected{"Offered", "ToPickup", "Boarding", "AwaitCode", "ToDestination", "DropOff", "Idle"};
  EXPECT_EQ(stages, expected);
  const auto orders = whole.Of("order");
  EXPECT_EQ(orders[3]["code"], code);
  EXPECT_EQ(orders[4]["destination"], destination);
  // The wrong code changed nothing: the ride began only after the right one was typed, at
  // least the 1.5 s the script waited after the wrong one later.
  EXPECT_GT(orders[4]["t"].get<double>() - orders[3]["t"].get<double>(), 1.5);
  // The walk lasts its 10 s.
  EXPECT_NEAR(orders[6]["t"].get<double>() - orders[5]["t"].get<double>(), 10.0, 0.2);
  // Driven all the way on the wheels: no pose a second after another is further than the car
  // drives in a second, and the car covered at least the straight lines between the points.
  std::vector<engine::Vec3> poses;
  for (const auto& e : whole.events)
    if (e.value("event", "") == "pose") poses.push_back({e["pos"][0].get<float>(), e["pos"][1].get<float>(), e["pos"][2].get<float>()});
  ASSERT_GT(poses.size(), 10u);
  float driven = 0.0f;
  for (std::size_t i = 1; i < poses.size(); ++i) {
    const float step = glm::length(poses[i] - poses[i - 1]);
    EXPECT_LT(step, 5.0f) << "a jump at pose " << i;
    driven += step;
  }
  const auto At = [](const json& p) { return engine::Vec3(p[0].get<float>(), p[1].get<float>(), p[2].get<float>()); };
  const taxitest::LanePose start = StartLane();
  EXPECT_GT(driven, glm::length(At(pickup) - engine::Vec3(start.at.x, 0.0f, start.at.y)) + glm::length(At(destination) - At(pickup)));
  // The order paid nothing and moved nothing in the record.
  EXPECT_EQ(whole.record, offer.record);
}

}  // namespace
