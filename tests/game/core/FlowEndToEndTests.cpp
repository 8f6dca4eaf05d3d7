// The scene flow end to end: the game program run headless with a script, read back from its
// event log. Each home button's start command, and the in-drive way home.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../../support/TestFolders.h"

namespace {

using json = nlohmann::json;

// Runs the game with `steps` and returns its events (the exit status must be 0).
std::vector<json> RunGame(const json& steps, const std::string& name) {
  // A folder per run name keeps the script, saved data, events and error output of one run apart
  // from those of the others.
  const auto dir = testsupport::ScratchFolder() / name;
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "script.json") << steps.dump();
  const std::string cmd = std::string(ROADTEST_GAME_BINARY) + " --headless --set network=on --seconds 60 --data-dir " +
                          (dir / "data").string() + " --script " + (dir / "script.json").string() + " --events " +
                          (dir / "events.jsonl").string() + " 2>" + (dir / "stderr.txt").string();
  const int status = std::system(cmd.c_str());
  // Does not stop the helper: the events are still read, and a missing event file gives an empty
  // list, in which every search answers -1.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "see " << (dir / "stderr.txt");
  std::vector<json> events;
  std::ifstream in(dir / "events.jsonl");
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) events.push_back(json::parse(line));
  return events;
}

// Index of the first event at or after `from` whose fields include `fields`, -1 when none.
long Find(const std::vector<json>& events, const json& fields, long from = 0) {
  // Callers pass the result of an earlier search as the start, and that may be -1; it is raised to
  // 0 so the index stays valid. The chain then goes on from the beginning, and the caller's own
  // checks report the step that was missing.
  for (std::size_t i = static_cast<std::size_t>(std::max(0L, from)); i < events.size(); ++i) {
    // Only the wanted fields are compared, so an event may carry others as well.
    bool all = true;
    for (auto it = fields.begin(); it != fields.end(); ++it)
      if (!events[i].contains(it.key()) || events[i][it.key()] != it.value()) all = false;
    if (all) return static_cast<long>(i);
  }
  return -1;
}

json Panel(const char* name, const char* action) { return {{"event", "panel"}, {"name", name}, {"action", action}}; }

// Script step that waits for the home panel's open event, so that a click after it has a panel to
// land on.
const json kHome = {{"until", {{"event", "panel"}, {"name", "UIHomePanel"}, {"action", "open"}}}, {"timeout", 20}};
// The loading panel closes after the game screen has opened, which makes its close event the sign
// that the drive can take clicks.
const json kDriveReady = {{"until", {{"event", "panel"}, {"name", "UILoadingPanel"}, {"action", "close"}}}, {"timeout", 30}};

TEST(FlowEndToEnd, TheBootEndsOnTheHomeScreenWithItsMusic) {
  const auto events = RunGame(json::array({kHome, {{"hold", 1}}, {{"action", "quit"}}}), "boot");
  const long home = Find(events, Panel("UIHomePanel", "open"));
  ASSERT_GE(home, 0);
  EXPECT_GE(Find(events, {{"event", "sound"}, {"clip", "背景音乐"}, {"kind", "music"}}), 0);
  EXPECT_GT(Find(events, {{"event", "scene"}, {"name", "Animation"}}), home) << "the home panel opens, then the scene loads";
}

// Each mode button: its analytics event, the home panel hidden and closed, the loading panel,
// the scene, the game screen, the car on its mark, the loading panel closed, and only then the
// exam's spoken start (or, in free driving, no voice).
TEST(FlowEndToEnd, EachModeButtonEntersItsSceneInTheCommandsOrder) {
  // A null analytics name marks the button that must send no such event. The first two scenes have
  // names of their own, while the free-driving scene and mode share one.
  const struct {
    const char* button;
    const char* analytics;
    const char* scene;
    const char* mode;
  } cases[] = {
      {"SubjectTwoButton", "s_clicksubject2", "Game1", "SubjectTwo"},
      {"SubjectThreeButton", "s_clicksubject3", "Game2", "SubjectThree"},
      {"SaiDaoBtn", nullptr, "SaiDao", "SaiDao"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    const auto events = RunGame(json::array({kHome, {{"hold", 1}}, {{"click", std::string("UIHomePanel/") + c.button}},
                                         kDriveReady, {{"hold", 2}}, {{"action", "quit"}}}),
                            c.scene);
    // Script steps are counted from 0: waiting for home is 0, the hold is 1, the click is 2.
    const long click = Find(events, {{"event", "script"}, {"step", 2}});
    ASSERT_GE(click, 0);
    const long analytics = c.analytics ? Find(events, {{"event", "analytics"}, {"name", c.analytics}}) : -1;
    const long hide = Find(events, Panel("UIHomePanel", "hide"));
    // From here each search starts where the one before ended, so an earlier event of the same
    // kind, such as one from the boot, is not taken for this step. A step out of order is then
    // either not found, giving -1, or found too late for the checks below.
    const long close = Find(events, Panel("UIHomePanel", "close"), hide);
    const long loading = Find(events, Panel("UILoadingPanel", "open"), close);
    const long scene = Find(events, {{"event", "scene"}, {"name", c.scene}}, loading);
    const long game = Find(events, Panel("UIGamePanel", "open"), scene);
    const long placed = Find(events, {{"event", "pose"}}, game);
    const long ready = Find(events, Panel("UILoadingPanel", "close"), game);
    // Searched from the start of the run on purpose. A voice that speaks too early is found and
    // fails the order check, and -1 in free driving means it was not heard at any time.
    const long voice = Find(events, {{"event", "sound"}, {"clip", "开始考试，请起步"}});
    if (c.analytics) {
      // Needed before the order check, because a missing event is -1 and would count as earlier
      // than the hide.
      EXPECT_GE(analytics, 0);
      EXPECT_LT(analytics, hide) << "the analytics event comes before the command";
    } else {
      // Looks only from the click on, so an event sent during the boot would not count.
      EXPECT_EQ(Find(events, {{"event", "analytics"}}, click), -1) << "free driving sends no analytics event";
    }
    EXPECT_GE(hide, 0);
    EXPECT_GT(close, hide);
    EXPECT_GT(loading, close);
    EXPECT_GT(scene, loading);
    EXPECT_GT(game, scene);
    EXPECT_GT(ready, game);
    // Only asks that the car's pose appears after the game screen opened; its order against the
    // closing of the loading panel is not checked.
    EXPECT_GE(placed, 0) << "the car is out and driving";
    EXPECT_GE(Find(events, {{"event", "mode"}, {"value", c.mode}}), 0);
    // Wrapped in std::string to compare the text; two char pointers would compare addresses.
    if (std::string(c.scene) == "SaiDao") {
      EXPECT_EQ(voice, -1);
    } else {
      EXPECT_GT(voice, ready) << "the spoken start comes once the loading panel has closed";
    }
  }
}

TEST(FlowEndToEnd, TheInDriveHomeButtonTakesThePlayerHome) {
  const auto events = RunGame(json::array({kHome, {{"hold", 1}}, {{"click", "UIHomePanel/SubjectTwoButton"}}, kDriveReady,
                                       {{"hold", 1}}, {{"click", "UIGamePanel/SetingButton"}}, {{"hold", 1}},
                                       {{"click", "UIGameSetPanel/BackHomeBtn"}}, kHome, {{"hold", 1}}, {{"action", "quit"}}}),
                          "home");
  // Step 7 is the click on BackHomeBtn: wait 0, hold 1, click 2, wait 3, hold 4, click 5, hold 6,
  // click 7. Searching from there matters because the home and loading panels have already opened
  // once in this run.
  const long back = Find(events, {{"event", "script"}, {"step", 7}});
  ASSERT_GE(back, 0);
  const long loading = Find(events, Panel("UILoadingPanel", "open"), back);
  const long scene = Find(events, {{"event", "scene"}, {"name", "Animation"}}, back);
  // On the way home the scene loads first and the home panel opens after it, the reverse of the
  // order at boot.
  const long home = Find(events, Panel("UIHomePanel", "open"), scene);
  EXPECT_GT(loading, back);
  EXPECT_GT(scene, loading);
  EXPECT_GT(home, scene);
  EXPECT_GT(Find(events, {{"event", "mode"}, {"value", "Animation"}}, back), back);
  EXPECT_GT(Find(events, Panel("UILoadingPanel", "close"), home), home);
}

}  // namespace
