// The closed ground against the cars of the car table: the cars measured on their templates,
// the real course clean, and a course with a bay, a lane or the hill's stop band made wrong
// named with the car it fails.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/support/SourceFiles.h"
#include "tools/scenelint/GroundCourseChecks.h"

namespace {

using nlohmann::json;
using testsupport::ReadJson;
using testsupport::SourcePath;

// Measured afresh from the content files, so the lengths and widths the cases below expect follow
// the real table and templates.
std::vector<scenelint::CarSize> TableCars() {
  return scenelint::MeasureCars(ReadJson(SourcePath("content/tables/lb_caritem.json")), SourcePath("content/templates"));
}

// The first object of the document with this name, depth first.
json* Find(json& o, const std::string& name) {
  // The object check comes first because value() throws on other kinds of JSON. The pointer leads
  // into the caller's document, so a change made through it spoils that document in place.
  if (o.is_object() && o.value("name", "") == name) return &o;
  // The document itself holds its objects under "roots" and each object holds its own under
  // "children", so one walk serves both.
  for (const char* key : {"roots", "children"})
    if (o.is_object() && o.contains(key))
      for (json& child : o[key])
        if (json* found = Find(child, name)) return found;
  // No object of that name in this branch; the caller's loop goes on to the next child.
  return nullptr;
}

// These sizes are the L and W of the course rules tested below: Car_1001 at 4.56 m needs a reverse
// bay of 4.56 + 0.7 = 5.26 m.
TEST(GroundCourseChecks, TheCarsAreMeasuredOverallOnTheirTemplates) {
  const auto cars = TableCars();
  // The loop indexes both lists together, so a different number of cars must stop the test here.
  ASSERT_EQ(cars.size(), 3u);
  struct Want {
    const char* name;
    float length, width;  // m: bumpers, spare wheel and mirrors included
  };
  const Want want[] = {{"Car_1001", 4.56f, 2.06f}, {"Car_1003", 4.77f, 2.16f}, {"Car_1004", 4.36f, 2.04f}};
  for (std::size_t i = 0; i < cars.size(); ++i) {
    SCOPED_TRACE(want[i].name);
    EXPECT_EQ(cars[i].name, want[i].name);
    EXPECT_NEAR(cars[i].length, want[i].length, 0.005f);
    EXPECT_NEAR(cars[i].width, want[i].width, 0.005f);
    EXPECT_NEAR(cars[i].front - cars[i].frontRayZ, 0.33f, 0.005f) << "the front rays behind the bumper";
    EXPECT_NEAR(cars[i].sideInset, 0.30f, 0.005f) << "the rays inside the mirrors";
    EXPECT_NEAR(cars[i].endInset, 0.33f, 0.005f) << "the rays inside the bumpers";
  }
}

TEST(GroundCourseChecks, ABayOrLaneTooSmallOrAWideStopBandIsNamedWithTheCar) {
  const auto cars = TableCars();
  const json course = ReadJson(SourcePath("content/scenes/Game1.json"));
  {
    // The unspoiled course must be clean, or a problem found below might not come from its case's
    // change. The streamed text is evaluated only on failure, when the list has a front.
    const auto problems = scenelint::LintGroundCourse(course, "Game1.json", cars);
    EXPECT_TRUE(problems.empty()) << problems.front().Text();
  }
  // Each case makes one change to a copy of the course. The object is the full path the problem
  // must name, empty where there is no object left to name, and the message is a fragment of its
  // text.
  struct Case {
    const char* name;
    std::function<void(json&)> spoil;
    std::string object;
    std::string message;
  };
  // Returns a reference into the document, so assigning to it resizes the box: [0] is the width
  // along x and [2] the length along z. The name must be in the document and the box must be its
  // first component, as nothing is checked here.
  auto size = [](json& d, const char* name) -> json& { return (*Find(d, name))["components"][0]["size"]; };
  // The sizes are picked against the measured cars. A side bay 2.90 m wide fails only Car_1003,
  // which needs 2.16 + 0.8 = 2.96 m, while Car_1001 needs 2.86 m. A side lane of 3.5 m is short of
  // 1.5 x 2.06 + 0.8 = 3.89 m for Car_1001.
  const Case cases[] = {
      // a bay for the body without its bumpers: 4.30 m + 0.7
      {"the reverse bay 5.00 m long", [&](json& d) { size(d, "ReverseBayInside")[2] = 5.0; }, "Roads/ReverseBays/ReverseBayInside",
       "the reverse-parking bay's length is 5.00 m, too small for Car_1001, which needs 5.26 m (L + 0.7"},
      {"the reverse bay 2.60 m wide", [&](json& d) { size(d, "ReverseBayInside")[0] = 2.6; }, "Roads/ReverseBays/ReverseBayInside",
       "the reverse-parking bay's width is 2.60 m, too small for Car_1003, which needs 2.76 m (W + 0.6"},
      {"the reverse lane 6.5 m wide", [&](json& d) { size(d, "ReverseBayLane")[0] = 6.5; }, "Roads/ReverseBays/ReverseBayLane",
       "too small for Car_1001, which needs 6.84 m (1.5 L"},
      {"the side bay 7.45 m long", [&](json& d) { size(d, "SideBayInside")[2] = 7.45; }, "Roads/SideParkingBay/SideBayInside",
       "the side-parking bay's length is 7.45 m, too small for Car_1001, which needs 7.84 m (1.5 L + 1"},
      {"the side bay 2.90 m wide", [&](json& d) { size(d, "SideBayInside")[0] = 2.9; }, "Roads/SideParkingBay/SideBayInside",
       "too small for Car_1003, which needs 2.96 m (W + 0.8"},
      {"the side lane 3.5 m wide", [&](json& d) { size(d, "SideBayLane")[0] = 3.5; }, "Roads/SideParkingBay/SideBayLane",
       "too small for Car_1001, which needs 3.89 m (1.5 W + 0.8"},
      {"the stop band 2 m long", [&](json& d) { (*Find(d, "Target"))["components"][0]["size"][2] = 2.0; },
       "Roads/Hill/HillMarkings/HillTarget/Target", "passes Car_1001 with its front bumper from"},
      // the ground behind the reverse bay's row left untagged, as the neighbouring bays were
      {"the ground behind the reverse bay untagged", [&](json& d) { (*Find(d, "ReverseBayTag_S"))["tag"] = "Ground"; },
       "Roads/ReverseBays/ReverseBayInside", "a car past the bay's lines can stand with a ray on ground not tagged \"AirWall\""},
      // only the side bay's lines tagged
      {"the ground round the side bay untagged", [&](json& d) { (*Find(d, "SideParkingTags"))["children"] = json::array(); },
       "Roads/SideParkingBay/SideBayInside", "a car past the bay's lines can stand with a ray on ground not tagged \"CFTC\""},
      {"the side bay's tag reaching 0.5 m into it", [&](json& d) {
         json& west = *Find(d, "SideBayTag_W");
         // A box grows evenly about its centre, so 0.5 m more width adds 0.25 m on each side.
         west["components"][0]["size"][0] = west["components"][0]["size"][0].get<double>() + 0.5;
         // Moving the centre by half the growth puts the outer edge back where it was and the
         // inner edge 0.5 m further along +x, into the bay.
         west["position"][0] = west["position"][0].get<double>() + 0.25;
       },
       "Roads/SideParkingBay/SideBayInside", "a car wholly inside the bay can stand with a ray on ground tagged \"CFTC\""},
      {"no reverse bay", [&](json& d) { (*Find(d, "ReverseBayInside"))["name"] = "Gone"; }, "",
       "no \"ReverseBayInside\" to measure the reverse-parking bay's length by"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh copy for each case, so one case's change never reaches the next.
    json doc = course;
    c.spoil(doc);
    const auto problems = scenelint::LintGroundCourse(doc, "Game1.json", cars);
    ASSERT_FALSE(problems.empty());
    // One change can fail several cars: a reverse bay 2.60 m wide is also short of the 2.66 m that
    // the width rule gives for Car_1001. So the expected problem may stand anywhere in the list.
    bool found = false;
    for (const auto& p : problems)
      if (p.object == c.object && p.message.find(c.message) != std::string::npos) found = true;
    EXPECT_TRUE(found) << problems.front().Text();
  }
}

}  // namespace
