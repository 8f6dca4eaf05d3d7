// The content lint on small closed-ground courses built in the test, each with one fault, and
// on clip indexes with a prompt missing.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "game/exam/ExamNames.h"
#include "tests/support/TestFolders.h"
#include "tools/scenelint/SceneLint.h"

namespace {

using nlohmann::json;
using Kind = scenelint::Test;

// The box is 2 m high with its centre at y 1, so it stands on y 0, and it reaches 0.5 m either way
// along z: an entry at z 80 spans 79.5 to 80.5.
json Trigger(const std::string& name, const std::string& tag, float x, float z) {
  return {{"name", name}, {"tag", tag}, {"position", {x, 1.0, z}},
          {"components", json::array({{{"type", "BoxCollider"}, {"size", {4.0, 2.0, 1.0}}, {"isTrigger", true}}})}};
}

// Five items one behind the other along +z, 40 m apart, each with its start mark 6 m before
// its entry: a clean course.
json Course() {
  json items = json::array(), marks = json::array(), refs = json::array();
  const char* order[] = {"CFTC", "BPQB", "QXXS", "ZJZW", "DCRK"};
  for (int i = 0; i < 5; ++i) {
    // Item 2, for example, has its entry at z 80, its exit at z 100 and its mark at z 74, which is
    // past item 1's exit at z 60. The next entry ahead of each mark is therefore its own item's.
    const float z = 40.0f * static_cast<float>(i);
    items.push_back({{"name", std::string(order[i]) + "_Zone"}, {"tag", order[i]},
                     {"children", {Trigger("In", "In", 0.0f, z), Trigger("Out", "Out", 0.0f, z + 20.0f)}}});
    const std::string mark = "Mark_" + std::to_string(i);
    marks.push_back({{"name", mark}, {"position", {0.0, 0.0, z - 6.0f}}});
    // The place in this list is the mark's number in the lint's messages, and it must match the
    // item's place in the course order.
    refs.push_back({{"ref", "CarPos/" + mark}});
  }
  // Zone and Mark reach these two roots by index, so the items must stay first and the marks
  // second.
  return {{"scene", "Course"},
          {"roots",
           {{{"name", "Items"}, {"children", items}},
            {{"name", "CarPos"}, {"components", {{{"type", "CarPos"}, {"carAllPos", refs}}}}, {"children", marks}}}}};
}

// Both helpers return references into the document, so the cases below edit it directly. The index
// is the item's place in the course, counted from 0.
json& Zone(json& doc, int i) { return doc["roots"][0]["children"][static_cast<std::size_t>(i)]; }
json& Mark(json& doc, int i) { return doc["roots"][1]["children"][static_cast<std::size_t>(i)]; }

TEST(SceneLint, EachFaultOfACourseIsNamedWithItsObject) {
  struct Case {
    const char* name;
    std::function<void(json&)> spoil;
    std::string object;   // "" for the file itself
    std::string message;  // a part of the problem's text
  };
  // Some cases rest on the course's spacing. Swapping marks 0 and 1 puts mark 0 at z 34, where the
  // next entry is BPQB's at z 40. Mark 4 at z 154, turned to face -z, meets ZJZW's entry at z 120
  // first. A mark at z 79 is 0.5 m short of the entry's box and must still count as touching it.
  const Case cases[] = {
      {"an entry under a road item", [](json& d) {
         // Placed aside at x 30 and beyond the last exit at z 180, so that it does not come
         // between a mark and its entry.
         d["roots"][0]["children"].push_back(
             {{"name", "Stray"}, {"tag", "HC"}, {"children", {Trigger("In", "In", 30.0f, 300.0f)}}});
       },
       "Items/Stray/In", "parent is tagged \"HC\", which is no item of the closed-ground test"},
      {"two entries", [](json& d) { Zone(d, 2)["children"].push_back(Trigger("In2", "In", 3.0f, 85.0f)); },
       "Items/QXXS_Zone", "item QXXS has 2 \"In\" triggers"},
      {"no exit", [](json& d) { Zone(d, 3)["children"].erase(1); }, "Items/ZJZW_Zone", "item ZJZW has 0 \"Out\" triggers"},
      {"an item missing", [](json& d) { d["roots"][0]["children"].erase(4); }, "", "no zone of item DCRK"},
      {"a mark on an entry", [](json& d) { Mark(d, 2)["position"] = {0.0, 0.0, 79.0}; }, "CarPos/Mark_2",
       "touches the trigger Items/QXXS_Zone/In"},
      {"marks out of course order", [](json& d) { std::swap(Mark(d, 0)["position"], Mark(d, 1)["position"]); },
       "CarPos/Mark_0", "the first item entry ahead of start mark 0 is BPQB, but the course's item 0 is CFTC"},
      {"a mark facing away", [](json& d) { Mark(d, 4)["rotation"] = {0.0, 180.0, 0.0}; }, "CarPos/Mark_4",
       "the first item entry ahead of start mark 4 is ZJZW"},
      {"a mark that is not there", [](json& d) { d["roots"][1]["components"][0]["carAllPos"][3]["ref"] = "CarPos/Gone"; },
       "CarPos", "the start mark \"CarPos/Gone\" is no object"},
      {"an entry without a trigger", [](json& d) { Zone(d, 0)["children"][0].erase("components"); }, "Items/CFTC_Zone/In",
       "has no trigger box"},
  };
  // Shows that the course has no problem of its own, so those found below come from the change
  // each case makes.
  EXPECT_TRUE(scenelint::LintScene(Course(), "Course.json", Kind::Ground).empty());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    json doc = Course();
    c.spoil(doc);
    const auto problems = scenelint::LintScene(doc, "Course.json", Kind::Ground);
    ASSERT_FALSE(problems.empty());
    // A change may bring more than one problem, as swapped marks leave both out of order. One
    // match is enough, but each problem must name the right file.
    bool found = false;
    for (const auto& p : problems) {
      EXPECT_EQ(p.file, "Course.json");
      if (p.object == c.object && p.message.find(c.message) != std::string::npos) found = true;
    }
    EXPECT_TRUE(found) << problems.front().Text();
  }
}

TEST(SceneLint, AFreeDrivingSceneNeedsNoItemsButJudgesThoseItHas) {
  const json empty = {{"scene", "Town"}, {"roots", json::array({{{"name", "Ground"}}})}};
  EXPECT_TRUE(scenelint::LintScene(empty, "Town.json", Kind::Free).empty());
  json stray = empty;
  // CFTC is an item on the closed ground, as in the course above, but not under the road rules, so
  // the kind passed to the lint decides which tags count.
  stray["roots"].push_back({{"name", "Zone"}, {"tag", "CFTC"}, {"children", {Trigger("In", "In", 0, 0)}}});
  const auto problems = scenelint::LintScene(stray, "Town.json", Kind::Free);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].Text(), "Town.json: Zone/In: an \"In\" trigger whose parent is tagged \"CFTC\", which is no item of the road rules");
}

// Starts from a complete set of clips and then breaks it in two ways: a prompt without an index
// entry, and an entry whose file is gone.
TEST(SceneLint, EveryPromptNeedsItsClip) {
  const auto dir = testsupport::ScratchFolder();
  json index = json::object();
  for (const char* prompt : examnames::kPrompts) {
    index[prompt] = std::string(prompt) + ".wav";
    // The temporary stream closes at the end of the statement, so the file is on disk before the
    // lint looks. Four bytes are enough, as only the clip's presence is tested.
    std::ofstream(dir / (std::string(prompt) + ".wav")) << "RIFF";
  }
  // The index is passed in memory and clips.json itself is never written; its path tells the lint
  // which folder holds the clips.
  EXPECT_TRUE(scenelint::LintPrompts(index, dir / "clips.json").empty());
  // The clip's file stays in the folder, so only the missing entry can be reported.
  index.erase("掉头");
  std::filesystem::remove(dir / "靠边停车.wav");
  const auto problems = scenelint::LintPrompts(index, dir / "clips.json");
  // Exactly two: each fault is reported once, and the prompts left whole bring none.
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_NE(problems[0].message.find("no clip of the prompt \"掉头\""), std::string::npos) << problems[0].Text();
  EXPECT_NE(problems[1].message.find("the clip of the prompt \"靠边停车\" is missing"), std::string::npos) << problems[1].Text();
}

}  // namespace
