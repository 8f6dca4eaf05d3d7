// The lint's checks of where things stand: the road test's lane lines against their items, and
// the taxi town's drop-off walks against its pavements and houses, each on a small scene built
// in the test with one fault.
#include <gtest/gtest.h>

#include <functional>

#include "tools/scenelint/RoadCourseChecks.h"
#include "tools/scenelint/TownWalkChecks.h"

namespace {

using nlohmann::json;

json Box(const std::string& name, std::array<float, 3> at, std::array<float, 3> size, bool trigger, const std::string& tag = "") {
  json box = {{"type", "BoxCollider"}, {"size", size}};
  if (trigger) box["isTrigger"] = true;
  json o = {{"name", name}, {"position", at}, {"components", json::array({box})}};
  if (!tag.empty()) o["tag"] = tag;
  return o;
}

// Driving straight along +z: its entry at z 300 and its exit at z 488, decided at z 480; and
// overtaking along -x from x 285 to x 90. Each has its lane line, by default a clean one.
json Road(float straightFrom = 306.0f, float straightTo = 478.0f, float overtakeFrom = 279.0f, float overtakeTo = 95.0f) {
  const auto zone = [](const char* code, json in, json out, json line) {
    return json{{"name", std::string(code) + "_Zone"}, {"tag", code},
                {"children", {in, out, {{"name", std::string(code) + "_LaneLine"}, {"tag", "MiddleTrigger"}, {"children", {line}}}}}};
  };
  json straight = zone("ZXXS", Box("In", {462.0f, 1.0f, 300.0f}, {7.0f, 2.0f, 1.0f}, true, "In"),
                       Box("Out", {462.0f, 1.0f, 488.0f}, {7.0f, 2.0f, 1.0f}, true, "Out"),
                       Box("Line", {462.5f, 0.5f, 0.5f * (straightFrom + straightTo)}, {0.15f, 1.0f, straightTo - straightFrom}, true));
  json overtake = zone("CC", Box("In", {285.0f, 1.0f, -655.0f}, {1.0f, 2.0f, 7.0f}, true, "In"),
                       Box("Out", {90.0f, 1.0f, -655.0f}, {1.0f, 2.0f, 7.0f}, true, "Out"),
                       Box("Line", {0.5f * (overtakeFrom + overtakeTo), 0.5f, -656.5f}, {overtakeFrom - overtakeTo, 1.0f, 0.15f}, true));
  return {{"scene", "Road"}, {"roots", {{{"name", "Items"}, {"children", {straight, overtake}}}}}};
}

TEST(RoadCourseChecks, ALaneLineBeginsACarLengthAfterItsEntryAndEndsBeforeTheItemIsDecided) {
  struct Case {
    const char* name;
    json scene;
    std::string object;   // "" for a clean scene
    std::string message;
  };
  const Case cases[] = {
      {"clean", Road(), "", ""},
      {"driving straight's line begins at its entry", Road(301.0f), "Items/ZXXS_Zone/ZXXS_LaneLine/Line",
       "begins 0.50 m past the item's entry, less than a car length"},
      {"driving straight's line begins before its entry", Road(290.0f), "Items/ZXXS_Zone/ZXXS_LaneLine/Line",
       "less than a car length"},
      {"driving straight's line runs past its gate at z 480", Road(306.0f, 485.0f), "Items/ZXXS_Zone/ZXXS_LaneLine/Line",
       "runs 5.00 m past the place where the item is decided"},
      {"overtaking's line begins at its entry", Road(306.0f, 478.0f, 290.0f), "Items/CC_Zone/CC_LaneLine/Line",
       "the lane line of item CC begins"},
      {"overtaking's line runs into its exit", Road(306.0f, 478.0f, 279.0f, 88.0f), "Items/CC_Zone/CC_LaneLine/Line",
       "the lane line of item CC runs 2.50 m past"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto problems = scenelint::LintLaneLines(c.scene, "Road.json");
    if (c.object.empty()) {
      EXPECT_TRUE(problems.empty()) << problems.front().Text();
      continue;
    }
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].object, c.object);
    EXPECT_NE(problems[0].message.find(c.message), std::string::npos) << problems[0].Text();
  }
  json stray = Road();
  stray["roots"].push_back({{"name", "Stray"}, {"tag", "MiddleTrigger"}, {"children", {Box("Line", {0.0f, 0.5f, 0.0f}, {0.15f, 1.0f, 50.0f}, true)}}});
  const auto problems = scenelint::LintLaneLines(stray, "Road.json");
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].Text(), "Road.json: Stray/Line: a lane line along no item's stretch: the judge never feels it");
}

// A pavement 40 m long along x (z 0 to 3, its top at 0.15 m) with a strip of lawn on its back
// half metre, a house beside it, and one order
// point on it. Facing the street at z < 0 (yaw 180), its walk turns to its right, towards -x,
// along the pavement.
json Town(float pointX, float pointYaw, float houseZ = 9.0f) {
  json point = {{"name", "P01"}, {"position", {pointX, 0.0f, 1.5f}}, {"rotation", {0.0f, pointYaw, 0.0f}}};
  return {{"scene", "Town"},
          {"roots",
           {Box("Ground", {0.0f, -1.0f, 0.0f}, {200.0f, 2.0f, 200.0f}, false, "Ground"),
            {{"name", "Block"}, {"children", {Box("Pavement", {0.0f, 0.075f, 1.5f}, {40.0f, 0.15f, 3.0f}, false),
                                              {{"name", "Lawn"}, {"position", {0.0f, 0.155f, 2.75f}},
                                               {"components", {{{"type", "MeshRenderer"}, {"mesh", "box"}, {"size", {40.0f, 0.01f, 0.5f}}}}}},
                                              {{"name", "House"}, {"children", {Box("Walls", {0.0f, 3.0f, houseZ}, {30.0f, 6.0f, 8.0f}, false)}}}}}},
            {{"name", "CarTaskPoints"},
             {"components", {{{"type", "CarTaskPoints"}, {"taskTranPoints", {{{"ref", "CarTaskPoints/P01"}}}}}}},
             {"children", {point}}}}}};
}

TEST(TownWalkChecks, APassengersWalkFromEveryPointStaysOnThePavementAndClearOfHouses) {
  struct Case {
    const char* name;
    json scene;
    std::string message;  // "" for a clean scene
  };
  const Case cases[] = {
      {"along the pavement", Town(15.0f, 180.0f), ""},
      {"facing along the kerb: the walk turns into the house", Town(15.0f, 270.0f, 6.0f),
       "a passenger dropped off here walks into Block/House/Walls"},
      {"facing along the kerb: the walk crosses the lawn", Town(15.0f, 270.0f, 20.0f), "steps onto the lawn Block/Lawn 1.0 m into the walk"},
      {"facing the houses: the walk runs off the pavement's end", Town(15.0f, 0.0f), "leaves the pavement 5.5 m into the walk"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto problems = scenelint::LintDropOffWalks(c.scene, "Town.json");
    if (c.message.empty()) {
      EXPECT_TRUE(problems.empty()) << problems.front().Text();
      continue;
    }
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].object, "CarTaskPoints/P01");
    EXPECT_NE(problems[0].message.find(c.message), std::string::npos) << problems[0].Text();
  }
  json missing = Town(15.0f, 180.0f);
  missing["roots"][2]["components"][0]["taskTranPoints"][0]["ref"] = "CarTaskPoints/Gone";
  const auto problems = scenelint::LintDropOffWalks(missing, "Town.json");
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].message.find("the order point \"CarTaskPoints/Gone\" is no object"), std::string::npos);
}

}  // namespace
