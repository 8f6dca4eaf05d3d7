// Scripted runs of the real programs, headless: roadtest itself and scriptstage (the same game
// with a plain drive and a test panel staged after the boot). Each test writes a script, runs
// the program with --script and --events, and reads the event log.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <span>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/Image.h"
#include "engine/store/AtomicFile.h"
#include "tests/support/GameRun.h"
#include "tests/support/TestFolders.h"

namespace {

using nlohmann::json;
using RunResult = testsupport::GameRun;

// Each test starts the program as a process of its own and judges it by exit status, error text
// and event log. `extra` goes on the command line, and a test with several runs gives them
// different tags. `windowed` asks for the "offscreen" video driver; otherwise the driver name
// stays empty.
RunResult RunScript(const char* binary, const json& script, const std::string& extra = "", const std::string& tag = "run",
                    bool windowed = false) {
  return testsupport::RunScript(script, tag, {.program = binary, .arguments = extra, .videoDriver = windowed ? "offscreen" : ""});
}

// Distance on the ground plane: `pos` is an array of x, y, z, and the height in pos[1] is left
// out, so a car at (3, 0.3, 4) is 5 away from (0, 0).
float Distance2D(const json& pos, float x, float z) { return std::hypot(pos[0].get<float>() - x, pos[2].get<float>() - z); }

// The stage's car is out once its first pose is reported; a second later it has settled.
const json kCarOut = {{"until", {{"event", "pose"}}}, {"timeout", 10}};
// nlohmann/json reads a brace list of pairs that begin with a string as an object, so this is
// {"hold": 1}, one step. The scripts put such steps inside json::array, which keeps the outer
// level an array even with a single step in it.
const json kSettled = {{"hold", 1}};

// Two short steps finish well before the two-second limit, so the limit ends the run, not the
// script. The wait of the second step may end one frame of 1/60 s off the asked 0.25 s, because
// steps are noticed as done on a frame; the small extra term absorbs rounding.
TEST(ScriptedRun, BootLogsEveryLineWithItsClocksAndQuitsWithTheReason) {
  const RunResult run = RunScript(ROADTEST_GAME_BINARY, json::array({{{"hold", 0.5}}, {{"wait", 0.25}, {"key", "W"}, {"action", "tap"}}}),
                                  "--seconds 2");
  ASSERT_EQ(run.status, 0) << run.errors;
  const auto steps = run.Of("script");
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(steps[0]["step"], 0);
  EXPECT_EQ(steps[0]["done"], true);
  // The second step waited a quarter of a second after the first finished.
  EXPECT_NEAR(steps[1]["t"].get<double>() - steps[0]["t"].get<double>(), 0.25, 1.0 / 60 + 1e-6);
  // The clocks are checked on all events, whatever their kind, since the other tests compare `t`
  // across kinds. The dump names the event that lacks one.
  for (const auto& e : run.events) {
    EXPECT_TRUE(e["t"].is_number() && e["wall"].is_number() && e["frame"].is_number_integer()) << e.dump();
  }
  // The boot ends on the home screen with its music.
  const auto panels = run.Of("panel");
  // An assertion that stops the test here, because front() on an empty list is undefined.
  ASSERT_FALSE(panels.empty());
  EXPECT_EQ(panels.front()["name"], "UIHomePanel");
  EXPECT_EQ(panels.front()["action"], "open");
  bool music = false;
  // The result is carried along with `||`, so sounds logged after the music cannot turn it back to
  // false.
  for (const auto& s : run.Of("sound")) music = music || (s["kind"] == "music" && s["clip"] == "背景音乐");
  EXPECT_TRUE(music);
  ASSERT_FALSE(run.events.empty());
  EXPECT_EQ(run.events.back()["event"], "quit");
  EXPECT_EQ(run.events.back()["reason"], "seconds");
  EXPECT_NEAR(run.events.back()["t"].get<double>(), 2.0, 1e-3);
}

// The exit status carries the whole check: an "until" step that times out ends the program with
// status 3, so status 0 means the setting panel did open within 2 s of the click. The first step
// waits for the scene, as a click on a panel that is not open fails.
TEST(ScriptedRun, ClickOnAHomeScreenButtonOpensItsPanel) {
  const RunResult run = RunScript(ROADTEST_GAME_BINARY,
                                  json::array({{{"until", {{"event", "scene"}, {"name", "Animation"}}}, {"timeout", 10}},
                                               {{"click", "UIHomePanel/SetButton"}},
                                               {{"until", {{"event", "panel"}, {"name", "UISettingPanel"}, {"action", "open"}}}, {"timeout", 2}},
                                               {{"action", "quit"}}}),
                                  "--seconds 30");
  EXPECT_EQ(run.status, 0) << run.errors;
}

// Builds its own command line instead of using RunScript, because "--events -" sends the log to
// standard output and the shell has to catch it in a file. The error stream is dropped.
TEST(ScriptedRun, QuitStepEndsTheRunAndLogGoesToStandardOutput) {
  const auto dir = testsupport::ScratchFolder();
  std::ofstream(dir / "script.json") << R"([{"hold": 0.2}, {"action": "quit"}])";
  const std::string out = (dir / "out.txt").string();
  const std::string cmd = std::string(ROADTEST_GAME_BINARY) + " --headless --data-dir " + (dir / "data").string() +
                          " --script " + (dir / "script.json").string() + " --events - >" + out + " 2>/dev/null";
  const int status = std::system(cmd.c_str());
  // std::system returns a wait status, not the exit code; WEXITSTATUS has a meaning only after
  // WIFEXITED has confirmed a normal exit.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  std::ifstream in(out);
  std::vector<json> lines;
  // json::parse throws on a line that is not JSON, so the test also fails if the program prints
  // anything else to standard output while the log goes there.
  for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line));
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back()["event"], "quit");
  EXPECT_EQ(lines.back()["reason"], "script");
  EXPECT_TRUE(std::filesystem::exists(dir / "data" / "Data.json"));  // quit through the save path
}

// Steps are counted from 0, so the second one is reported as step 1. Its timeout starts when the
// step does: 0.5 s of hold plus 1 s gives the failure at about 1.5 s.
TEST(ScriptedRun, UntilThatTimesOutStopsWithStatusThreeNamingTheStep) {
  const RunResult run = RunScript(ROADTEST_GAME_BINARY,
                            json::array({{{"hold", 0.5}}, {{"until", {{"event", "panel"}, {"name", "NoSuchPanel"}}}, {"timeout", 1}}}),
                            "--seconds 30");
  EXPECT_EQ(run.status, 3);
  EXPECT_NE(run.errors.find("script step 1 (until)"), std::string::npos) << run.errors;
  EXPECT_NE(run.errors.find("NoSuchPanel"), std::string::npos) << run.errors;
  // A failed step is logged as a "script" event too, with an "error" entry, and the quit event
  // still closes the log after it.
  const auto steps = run.Of("script");
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(steps[1]["step"], 1);
  ASSERT_TRUE(steps[1].contains("error"));
  EXPECT_NEAR(steps[1]["t"].get<double>(), 1.5, 0.05);  // not the 30 s of the run
  EXPECT_EQ(run.events.back()["event"], "quit");
}

// The cases differ in their fault and in a fragment of the message it must bring. Status 2 stands
// for a script refused up front, unlike status 3 for a step that fails while running; the empty
// event log shows that the run did not begin.
TEST(ScriptedRun, ScriptsThatAreNoScriptsAreRefusedBeforeTheRunNamingTheStep) {
  const struct {
    json script;
    std::string says;
  } cases[] = {
      {json::object(), "a JSON array of steps"},
      {json::array({{{"hold", 1}}, {{"clik", "UIHomePanel/x"}}}), "step 1: is no step"},
      {json::array({{{"gear", "six"}}}), "step 0: \"gear\" is one of"},
      {json::array({{{"drive", {{"path", json::array()}}}}}), "step 0: \"path\""},
      {json::array({{{"key", "NoKey"}, {"action", "down"}}}), "unknown key"},
      {json::array({{{"until", {{"event", "tip"}}}, {"timeout", -1}}}), "\"timeout\" must be more than 0"},
      {json::array({{{"hold", 1}, {"time", 2}, {"frame", 3}}}), "not both"},
  };
  int i = 0;
  for (const auto& c : cases) {
    // The running number gives the cases the tags case0, case1 and so on; the script dump in the
    // messages below tells which one failed.
    const RunResult run = RunScript(ROADTEST_GAME_BINARY, c.script, "--seconds 5", "case" + std::to_string(i++));
    EXPECT_EQ(run.status, 2) << c.script.dump();
    EXPECT_NE(run.errors.find(c.says), std::string::npos) << c.script.dump() << "\n" << run.errors;
    EXPECT_TRUE(run.events.empty()) << c.script.dump();
  }
}

TEST(ScriptedRun, ClickAndTypeReachTheWidgetsOfAnOpenPanel) {
  // Both runs start with this wait, because the panel opens only after the stage is set up. They
  // are separate processes: the first click hides the panel, so the code field needs a fresh one.
  // The different actions, "hide" and "close", show which widget reacted.
  const json open = {{"until", {{"event", "panel"}, {"name", "ScriptTestPanel"}, {"action", "open"}}}, {"timeout", 10}};
  // The button hides its panel.
  RunResult run = RunScript(ROADTEST_STAGE_BINARY,
                      json::array({open, {{"click", "ScriptTestPanel/okBtn"}},
                                   {{"until", {{"event", "panel"}, {"name", "ScriptTestPanel"}, {"action", "hide"}}}, {"timeout", 1}}}),
                      "--seconds 20", "button");
  EXPECT_EQ(run.status, 0) << run.errors;
  // A click gives the code field the focus; the typed code closes the panel.
  run = RunScript(ROADTEST_STAGE_BINARY,
                  json::array({open, {{"click", "ScriptTestPanel/Card/codeInput"}}, {{"type", "1234"}},
                               {{"until", {{"event", "panel"}, {"name", "ScriptTestPanel"}, {"action", "close"}}}, {"timeout", 1}}}),
                  "--seconds 20", "field");
  EXPECT_EQ(run.status, 0) << run.errors;
}

// The table pairs a step that is well formed but impossible at that moment with the reason the
// program must give. These scripts pass the check before the run and fail during it, hence status
// 3.
TEST(ScriptedRun, StepsThatCannotBeDoneSayWhatWasMissing) {
  const json open = {{"until", {{"event", "panel"}, {"name", "ScriptTestPanel"}, {"action", "open"}}}, {"timeout", 10}};
  const json home = {{"until", {{"event", "scene"}, {"name", "Animation"}}}, {"timeout", 10}};
  const struct {
    const char* binary;
    json step;
    std::string says;
  } cases[] = {
      {ROADTEST_STAGE_BINARY, {{"click", "UIVectoryPanel/homeBtn"}}, "no open panel \"UIVectoryPanel\""},
      {ROADTEST_STAGE_BINARY, {{"click", "ScriptTestPanel/Card/nothing"}}, "no object \"nothing\" below \"ScriptTestPanel/Card\""},
      {ROADTEST_STAGE_BINARY, {{"click", "ScriptTestPanel/sleepingBtn"}}, "\"ScriptTestPanel/sleepingBtn\" is not active"},
      {ROADTEST_STAGE_BINARY, {{"click", "ScriptTestPanel/coveredBtn"}}, "hits \"Cover\" instead"},
      {ROADTEST_STAGE_BINARY, {{"type", "1234"}}, "no input field has the focus"},
      // On the home screen there is no game screen, no control and no car out.
      {ROADTEST_GAME_BINARY, {{"signal", "left"}}, "no open panel \"UIGamePanel\""},
      {ROADTEST_GAME_BINARY, {{"throttle", true}}, "no throttle bar on screen"},
      {ROADTEST_GAME_BINARY, {{"steer", 90}}, "no steering wheel on screen"},
      {ROADTEST_GAME_BINARY, {{"gear", "R"}}, "no gear lever on screen"},
      {ROADTEST_GAME_BINARY, {{"teleport", {{"pos", {0, 0, 0}}}}}, "the car is not out on a drive"},
  };
  int i = 0;
  for (const auto& c : cases) {
    // One side is made a std::string so that the characters are compared; two plain `const char*`
    // would compare addresses. The choice matters because the two programs signal readiness
    // differently: the stage by its test panel, the game by its home scene.
    const json first = c.binary == std::string(ROADTEST_GAME_BINARY) ? home : open;
    const RunResult run = RunScript(c.binary, json::array({first, c.step}), "--seconds 20", "case" + std::to_string(i++));
    EXPECT_EQ(run.status, 3) << c.step.dump();
    // The step under test comes second, so its index is 1 in all cases. The bracket is left open
    // because the step's kind, which follows it, varies.
    EXPECT_NE(run.errors.find("script step 1 ("), std::string::npos) << run.errors;
    EXPECT_NE(run.errors.find(c.says), std::string::npos) << c.step.dump() << "\n" << run.errors;
  }
}

// The throttle and the wheel are held for 4 s, then the brake and handbrake get 2.5 s to bring the
// car to a stop before the last pose is read.
TEST(ScriptedRun, SteeringAndPedalStepsDriveTheCarThroughItsControls) {
  const RunResult run = RunScript(ROADTEST_STAGE_BINARY,
                            json::array({kCarOut, {{"signal", "left"}}, {{"throttle", true}}, {{"steer", -265}}, {{"hold", 4}}, {{"throttle", false}},
                                         {{"steer", nullptr}}, {{"brake", true}}, {{"handbrake", true}}, {{"hold", 2.5}},
                                         {{"handbrake", false}}, {{"action", "quit"}}}),
                            "--seconds 60");
  ASSERT_EQ(run.status, 0) << run.errors;
  const auto poses = run.Of("pose");
  // Start and end are compared below, so the log needs poses spread over the drive; with a single
  // one, first and last would be the same event and the distance 0.
  ASSERT_GE(poses.size(), 6u);
  const json& first = poses.front();
  const json& last = poses.back();
  // Off the start mark, turned left (yaw below 360 from 0) and stopped by the brake.
  EXPECT_GT(Distance2D(last["pos"], first["pos"][0].get<float>(), first["pos"][2].get<float>()), 3.0f);
  // Yaw wraps at 360: a car that turned 30 degrees left from 0 reports 330. The range therefore
  // asks for a left turn of more than 10 and less than 180 degrees; a right turn of 30 would read
  // 30 and fail.
  const double yaw = last["yaw"].get<double>();
  EXPECT_TRUE(yaw > 180.0 && yaw < 350.0) << yaw;
  EXPECT_LT(last["kmh"].get<double>(), 0.5);
  double fastest = 0.0;
  // The last pose is nearly at rest, so the top speed has to be searched over the whole run to
  // prove that the throttle worked.
  for (const auto& p : poses) fastest = std::max(fastest, p["kmh"].get<double>());
  EXPECT_GT(fastest, 5.0);
}

// The first run waits for kSettled before asking for R, since the car must stand; the second opens
// the throttle for 2 s to get it rolling. Going from R to "one" covers the way back as well.
TEST(ScriptedRun, GearStepFollowsTheLeversRules) {
  // Standing, R is taken; rolling, the lever refuses it and the step fails.
  RunResult run = RunScript(ROADTEST_STAGE_BINARY, json::array({kCarOut, kSettled, {{"gear", "R"}}, {{"gear", "one"}}, {{"action", "quit"}}}),
                      "--seconds 30", "standing");
  EXPECT_EQ(run.status, 0) << run.errors;
  run = RunScript(ROADTEST_STAGE_BINARY, json::array({kCarOut, {{"throttle", true}}, {{"hold", 2}}, {{"gear", "R"}}}),
                  "--seconds 30", "rolling");
  // In the rolling run the steps are car out 0, throttle 1, hold 2 and gear 3, which is the index
  // the message must name.
  EXPECT_EQ(run.status, 3);
  EXPECT_NE(run.errors.find("script step 3 (gear): the gear lever refused \"R\""), std::string::npos) << run.errors;
}

// The path holds x, z pairs on the ground. The hold after the drive lets more time pass before the
// last pose, so a car that reached the point but rolled on would show up as too far away or too
// fast.
TEST(ScriptedRun, DriveFollowsThePathAndStandsAtItsLastPoint) {
  const RunResult run = RunScript(ROADTEST_STAGE_BINARY,
                            json::array({kCarOut, {{"drive", {{"path", {{0, 12}, {8, 22}, {20, 24}}}, {"kmh", 10}, {"stop", true}, {"timeout", 60}}}},
                                         {{"hold", 1.5}}, {{"action", "quit"}}}),
                            "--seconds 120");
  ASSERT_EQ(run.status, 0) << run.errors;
  const auto poses = run.Of("pose");
  ASSERT_FALSE(poses.empty());
  const json& last = poses.back();
  EXPECT_LT(Distance2D(last["pos"], 20, 24), 0.5f) << last.dump();
  EXPECT_LT(last["kmh"].get<double>(), 0.2);
  // It passed near the middle point on the way.
  float nearest = 1e9f;
  // Going straight from (0, 12) to (20, 24) would miss (8, 22) by about 4.5, so the limit of 3
  // tells a followed path from a cut corner. The distance is taken at logged poses, not between
  // them, which calls for some slack.
  for (const auto& p : poses) nearest = std::min(nearest, Distance2D(p["pos"], 8, 22));
  EXPECT_LT(nearest, 3.0f);
}

// The car starts facing +z and both points lie at negative z, behind it. kSettled comes before the
// gear step because the lever refuses R while the car rolls.
TEST(ScriptedRun, DriveInReverseBacksAlongThePath) {
  const RunResult run = RunScript(ROADTEST_STAGE_BINARY,
                            json::array({kCarOut, kSettled, {{"gear", "R"}},
                                         {{"drive", {{"path", {{0, -6}, {-4, -12}}}, {"kmh", 5}, {"stop", true}, {"timeout", 60}}}},
                                         {{"hold", 1.5}}, {{"action", "quit"}}}),
                            "--seconds 120");
  ASSERT_EQ(run.status, 0) << run.errors;
  // Copied rather than bound by reference, so the pose outlives the list that Of hands back.
  const json last = run.Of("pose").back();
  EXPECT_LT(Distance2D(last["pos"], -4, -12), 0.5f) << last.dump();
  // Backing up: the nose still points roughly the way it started (away from the path).
  const double yaw = last["yaw"].get<double>();
  // A car that had turned round to drive forwards from (0, -6) to (-4, -12) would head at about
  // 214 degrees and fail, although it ended on the same spot.
  EXPECT_TRUE(yaw < 90.0 || yaw > 270.0) << yaw;
}

// Three seconds at 10 km/h cover about 8 m, so a point 150 away is out of reach and the drive's
// own timeout must end the run, long before the limit of 60 s.
TEST(ScriptedRun, DriveThatCannotArriveFailsOnItsTimeout) {
  const RunResult run = RunScript(ROADTEST_STAGE_BINARY,
                            json::array({kCarOut, {{"drive", {{"path", {{0, 150}}}, {"kmh", 10}, {"timeout", 3}}}}}), "--seconds 60");
  EXPECT_EQ(run.status, 3);
  EXPECT_NE(run.errors.find("script step 1 (drive): the drive did not reach its last point within 3"), std::string::npos) << run.errors;
}

TEST(ScriptedRun, ShotWritesTheNextDrawnFrameInTheWindowAndNothingHeadless) {
  const auto dir = testsupport::ScratchFolder();
  // The "screens" folder is not created here, so the shot step has to make it along with the
  // picture.
  const auto picture = dir / "screens" / "stage.png";
  const json script = json::array({kCarOut, {{"shot", picture.string()}}, {{"action", "quit"}}});
  // The headless run has to come first: it must leave no file, and the windowed run writes to the
  // same path.
  const RunResult headless = RunScript(ROADTEST_STAGE_BINARY, script, "--seconds 30", "headless");
  EXPECT_EQ(headless.status, 0) << headless.errors;
  EXPECT_NE(headless.errors.find("shot steps write no picture"), std::string::npos) << headless.errors;
  EXPECT_FALSE(std::filesystem::exists(picture));

  const RunResult windowed = RunScript(ROADTEST_STAGE_BINARY, script, "--seconds 30", "windowed", true);
  // Looked at before the status, so that a machine without a window skips the test instead of
  // failing it.
  if (windowed.errors.find("no window") != std::string::npos) GTEST_SKIP() << "this machine opens no window: " << windowed.errors;
  ASSERT_EQ(windowed.status, 0) << windowed.errors;
  const auto bytes = engine::ReadWholeFile(picture);
  std::string why;
  // The file's bytes are viewed in place as unsigned values, not copied, so `bytes` must stay
  // alive during the call. On failure the image is empty and `why` holds the reason printed below.
  const auto image = engine::render::DecodePng(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), 4096, why);
  ASSERT_TRUE(image) << why;
  EXPECT_EQ(image->width, 1280);
  EXPECT_EQ(image->height, 720);
  // Drawn, not a cleared buffer: the frame holds more than one colour.
  std::set<std::uint32_t> colours;
  // Every 40th pixel both ways is enough: 32 columns by 18 rows give 576 samples of a 1280 x 720
  // picture.
  for (int y = 0; y < image->height; y += 40)
    for (int x = 0; x < image->width; x += 40) {
      const auto px = image->At(x, y);
      // Red, green and blue are packed into one number so that the set can count colours: (255,
      // 128, 0) becomes 0xFF8000. Alpha is left out.
      colours.insert(px[0] << 16 | px[1] << 8 | px[2]);
    }
  EXPECT_GT(colours.size(), 10u);
}

// The home settings' exit button quits as the game's own request, in a window as headless; only
// the window's close button quits with the reason "window".
TEST(ScriptedRun, TheExitButtonQuitsOnRequestInAWindowAsHeadless) {
  // The closing hold leaves the script unfinished while the button's quit takes effect. If the
  // button did nothing, the run would go on to the 30 s limit and end with the reason "seconds".
  const json script = json::array({{{"until", {{"event", "scene"}, {"name", "Animation"}}}, {"timeout", 30}},
                                   {{"click", "UIHomePanel/SetButton"}},
                                   {{"until", {{"event", "panel"}, {"name", "UISettingPanel"}, {"action", "open"}}}, {"timeout", 2}},
                                   {{"click", "UISettingPanel/ExitGameButton"}, {"wait", 0.5}},
                                   {{"hold", 5}}});
  // Headless goes first because GTEST_SKIP leaves the whole test, not just this pass of the loop;
  // in the other order a machine without a window would check nothing.
  for (const bool windowed : {false, true}) {
    SCOPED_TRACE(windowed ? "windowed" : "headless");
    const RunResult run = RunScript(ROADTEST_GAME_BINARY, script, "--seconds 30", windowed ? "exit-windowed" : "exit-headless", windowed);
    if (windowed && run.errors.find("no window") != std::string::npos) GTEST_SKIP() << "this machine opens no window: " << run.errors;
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_FALSE(run.events.empty());
    EXPECT_EQ(run.events.back()["event"], "quit");
    // The reason separates this exit from the others seen in these tests, "script" for a quit step
    // and "seconds" for the time limit.
    EXPECT_EQ(run.events.back()["reason"], "request");
    EXPECT_LT(run.events.back()["t"].get<double>(), 10.0) << "the button quit, not the time limit";
  }
}

// A resize step resizes the window itself: a shot after it holds the whole screen at the new
// size, drawn to its top edge, on a display smaller than the window.
TEST(ScriptedRun, AResizeStepResizesTheWindowSoAShotAfterItHoldsTheWholeScreen) {
  // The shell's `command -v` fails when the tool is not installed, and the test is then skipped.
  if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "no xvfb-run here";
  const auto picture = testsupport::ScratchFolder() / "screens" / "home-1024x768.png";
  // The script waits for the home panel so that there is something to see, and the hold between
  // resize and shot gives the window time to take its new size and draw at it.
  const json script = json::array({{{"until", {{"event", "panel"}, {"name", "UIHomePanel"}, {"action", "open"}}}, {"timeout", 20}},
                                   {{"resize", {1024, 768}}},
                                   {{"hold", 0.5}},
                                   {{"shot", picture.string()}},
                                   {{"action", "quit"}}});
  // In a window on a virtual X display of 1280 x 720, smaller than the window will be.
  const RunResult run = testsupport::RunScript(
      script, "xvfb",
      {.program = "xvfb-run -a -s '-screen 0 1280x720x24' " + std::string(ROADTEST_GAME_BINARY),
       .arguments = "--seconds 60",
       .videoDriver = "x11"});
  if (run.errors.find("no window") != std::string::npos) GTEST_SKIP() << "no window on the virtual display: " << run.errors;
  ASSERT_EQ(run.status, 0) << run.errors;
  const auto bytes = engine::ReadWholeFile(picture);
  std::string why;
  const auto image = engine::render::DecodePng(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), 4096, why);
  ASSERT_TRUE(image) << why;
  EXPECT_EQ(image->width, 1024);
  EXPECT_EQ(image->height, 768);
  // A frame drawn for the old, lower window leaves a band of one colour along the top, where it
  // did not reach; the home screen's buildings, sky and title stand there.
  for (const int y : {2, 24, 45, image->height / 2}) {
    // A new set for each row, so colours elsewhere cannot hide an empty one. A frame 720 high in a
    // window 768 high leaves 48 rows uncovered; rows 2, 24 and 45 fall inside that band, and row
    // 384 checks the middle.
    std::set<std::uint32_t> colours;
    for (int x = 0; x < image->width; x += 16) {
      const auto px = image->At(x, y);
      colours.insert(px[0] << 16 | px[1] << 8 | px[2]);
    }
    // Two colours among the 64 samples of a row suffice, as the undrawn band has just one.
    EXPECT_GT(colours.size(), 1u) << "row " << y << " is drawn";
  }
}

// The whole way a player takes: the home screen's road-test button, the loading panel, the game
// screen, and a drive down the road from the start mark (446, 0, 510), facing -z.
TEST(ScriptedRun, ADriveInTheRoadTestSceneReachesItsPointFromTheHomeScreen) {
  // The loading panel's closing is the sign that the drive can begin; before it the gear step
  // could find no lever. The path is 15 and then about 25 long, roughly 10 s at 15 km/h, so the
  // timeout of 60 s leaves ample room for starting and stopping.
  const RunResult run = RunScript(
      ROADTEST_GAME_BINARY,
      json::array({{{"until", {{"event", "scene"}, {"name", "Animation"}}}, {"timeout", 10}},
                   {{"click", "UIHomePanel/SubjectThreeButton"}},
                   {{"until", {{"event", "panel"}, {"name", "UILoadingPanel"}, {"action", "close"}}}, {"timeout", 20}},
                   {{"gear", "two"}},
                   {{"drive", {{"path", {{446, 495}, {445, 470}}}, {"kmh", 15}, {"stop", true}, {"timeout", 60}}}},
                   {{"hold", 1.5}},
                   {{"action", "quit"}}}),
      "--seconds 120");
  ASSERT_EQ(run.status, 0) << run.errors;
  const auto poses = run.Of("pose");
  ASSERT_FALSE(poses.empty());
  // The first pose is compared with the mark before anything is said about the drive, so a wrong
  // launch is told apart from a wrong route.
  EXPECT_LT(Distance2D(poses.front()["pos"], 446, 510), 0.1f) << "launched on the start mark";
  const json last = poses.back();
  EXPECT_LT(Distance2D(last["pos"], 445, 470), 0.5f) << last.dump();
  EXPECT_LT(last["kmh"].get<double>(), 0.2);
  double fastest = 0.0;
  for (const auto& p : poses) fastest = std::max(fastest, p["kmh"].get<double>());
  // Bounds the top speed on both sides, from 12 to 18 km/h: the car must get up to speed and must
  // not overshoot it by much.
  EXPECT_NEAR(fastest, 15.0, 3.0) << "the speed held near the asked one";
}

}  // namespace
