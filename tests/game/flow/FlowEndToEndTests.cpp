// The scene flow end to end: the game program run headless with a script, read back from its
// event log. Each home button's start command, and the in-drive way home.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/game/core/UnwritableFolder.h"
#include "tests/support/AdStandIn.h"
#include "tests/support/GameRun.h"

namespace {

using json = nlohmann::json;

// Runs the game with `steps` (and `options` on its command line) and returns its events, and
// what it wrote to standard error in `errors`; the exit status must be 0.
std::vector<json> RunGame(const json& steps, const std::string& name, const std::string& options = "--seconds 60",
                          std::string* errors = nullptr) {
  const auto dir = testsupport::ScratchFolder() / name;
  const auto run = testsupport::RunScriptIn(steps, dir, {.arguments = "--set network=on " + options});
  EXPECT_EQ(run.status, 0) << "see " << (dir / "errors.txt");
  if (errors) *errors = run.errors;
  return run.events;
}

// Index of the first event at or after `from` whose fields include `fields`, -1 when none.
long Find(const std::vector<json>& events, const json& fields, long from = 0) {
  for (std::size_t i = static_cast<std::size_t>(std::max(0L, from)); i < events.size(); ++i)
    if (testsupport::HasFields(events[i], fields)) return static_cast<long>(i);
  return -1;
}

json Panel(const char* name, const char* action) { return {{"event", "panel"}, {"name", name}, {"action", action}}; }

const json kHome = {{"until", {{"event", "panel"}, {"name", "UIHomePanel"}, {"action", "open"}}}, {"timeout", 20}};
const json kDriveReady = {{"until", {{"event", "panel"}, {"name", "UILoadingPanel"}, {"action", "close"}}}, {"timeout", 30}};

TEST(FlowEndToEnd, TheBootEndsOnTheHomeScreenWithItsMusic) {
  const auto events = RunGame(json::array({kHome, {{"hold", 1}}, {{"action", "quit"}}}), "boot");
  const long home = Find(events, Panel("UIHomePanel", "open"));
  ASSERT_GE(home, 0);
  EXPECT_GE(Find(events, {{"event", "sound"}, {"clip", "背景音乐"}, {"kind", "music"}}), 0);
  EXPECT_GT(Find(events, {{"event", "scene"}, {"name", "Animation"}}), home) << "the home panel opens, then the scene loads";
}

// Without a network the home screen does not stay: the game quits at its opening, says why on
// standard error and logs the reason, long before the run's time is up. The quit is the log's
// last line, though the home screen goes on opening after it.
TEST(FlowEndToEnd, TheHomeScreenQuitsWhenNoNetworkIsReachable) {
  std::string errors;
  const auto events = RunGame(json::array({{{"hold", 30}}}), "offline", "--seconds 60 --set network=off", &errors);
  const long music = Find(events, {{"event", "sound"}, {"clip", "背景音乐"}, {"kind", "music"}});
  const long quit = Find(events, {{"event", "quit"}});
  ASSERT_GE(music, 0) << "the home screen opened";
  ASSERT_GE(quit, 0);
  EXPECT_EQ(events[static_cast<std::size_t>(quit)].value("reason", ""), "offline");
  EXPECT_EQ(static_cast<std::size_t>(quit), events.size() - 1) << "nothing after the quit";
  EXPECT_EQ(events[static_cast<std::size_t>(quit)]["frame"], events[static_cast<std::size_t>(music)]["frame"])
      << "as the home screen opens";
  EXPECT_NE(errors.find("no network is reachable"), std::string::npos) << errors;
}

// Each mode button: its analytics event, the home panel hidden and closed, the loading panel,
// the scene, the game screen, the car on its mark, the loading panel closed, and only then the
// exam's spoken start (or, in free driving, no voice).
TEST(FlowEndToEnd, EachModeButtonEntersItsSceneInTheCommandsOrder) {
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
    const long click = Find(events, {{"event", "script"}, {"step", 2}});
    ASSERT_GE(click, 0);
    const long analytics = c.analytics ? Find(events, {{"event", "analytics"}, {"name", c.analytics}}) : -1;
    const long hide = Find(events, Panel("UIHomePanel", "hide"));
    const long close = Find(events, Panel("UIHomePanel", "close"), hide);
    const long loading = Find(events, Panel("UILoadingPanel", "open"), close);
    const long scene = Find(events, {{"event", "scene"}, {"name", c.scene}}, loading);
    const long game = Find(events, Panel("UIGamePanel", "open"), scene);
    const long placed = Find(events, {{"event", "pose"}}, game);
    const long ready = Find(events, Panel("UILoadingPanel", "close"), game);
    const long voice = Find(events, {{"event", "sound"}, {"clip", "开始考试，请起步"}});
    if (c.analytics) {
      EXPECT_GE(analytics, 0);
      EXPECT_LT(analytics, hide) << "the analytics event comes before the command";
    } else {
      EXPECT_EQ(Find(events, {{"event", "analytics"}}, click), -1) << "free driving sends no analytics event";
    }
    EXPECT_GE(hide, 0);
    EXPECT_GT(close, hide);
    EXPECT_GT(loading, close);
    EXPECT_GT(scene, loading);
    EXPECT_GT(game, scene);
    EXPECT_GT(ready, game);
    EXPECT_GE(placed, 0) << "the car is out and driving";
    EXPECT_GE(Find(events, {{"event", "mode"}, {"value", c.mode}}), 0);
    if (std::string(c.scene) == "SaiDao") {
      EXPECT_EQ(voice, -1);
    } else {
      EXPECT_GT(voice, ready) << "the spoken start comes once the loading panel has closed";
    }
  }
}

// The in-drive settings' two ways home: the home button, and leaving confirmed practice.
TEST(FlowEndToEnd, TheInDriveWaysHomeTakeThePlayerHome) {
  auto click = [](const char* path) { return json{{"click", path}}; };
  const json pause = {{"hold", 0.5}};
  const struct {
    const char* name;
    std::vector<json> steps;  // from the game screen; the last one sends the player home
  } cases[] = {
      {"home button", {click("UIGamePanel/SetingButton"), pause, click("UIGameSetPanel/BackHomeBtn")}},
      // The leave tip's confirm button is on screen only once practice was confirmed.
      {"leaving practice",
       {click("UIGamePanel/SetingButton"), pause, click("UIGameSetPanel/carStatetoggle"), pause,
        click("UIGameSetPanel/tipKnowBtn"), pause, click("UIGameSetPanel/carStatetoggle"), pause,
        click("UIGameSetPanel/tipKnowBtnoff")}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    json steps = json::array({kHome, {{"hold", 1}}, {{"click", "UIHomePanel/SubjectTwoButton"}}, kDriveReady, {{"hold", 1}}});
    for (const json& step : c.steps) steps.push_back(step);
    const long last = static_cast<long>(steps.size()) - 1;
    steps.push_back(kHome);
    steps.push_back({{"hold", 1}});
    steps.push_back({{"action", "quit"}});
    const auto events = RunGame(steps, std::string("home-") + (c.steps.size() > 3 ? "practice" : "button"));
    const long back = Find(events, {{"event", "script"}, {"step", last}});
    ASSERT_GE(back, 0);
    if (c.steps.size() > 3) {
      const long practice = Find(events, {{"event", "state"}, {"value", "Exercise"}});
      EXPECT_GE(practice, 0) << "practice is the exam state";
      EXPECT_LT(practice, back);
    }
    const long loading = Find(events, Panel("UILoadingPanel", "open"), back);
    const long scene = Find(events, {{"event", "scene"}, {"name", "Animation"}}, back);
    const long home = Find(events, Panel("UIHomePanel", "open"), scene);
    EXPECT_GT(loading, back);
    EXPECT_GT(scene, loading);
    EXPECT_GT(home, scene);
    EXPECT_GT(Find(events, {{"event", "mode"}, {"value", "Animation"}}, back), back);
    EXPECT_GT(Find(events, Panel("UILoadingPanel", "close"), home), home);
  }
}

// Counts the events from `from` to `to` (exclusive; -1 the end) whose fields include `fields`.
long Count(const std::vector<json>& events, const json& fields, long from = 0, long to = -1) {
  long n = 0;
  for (long i = Find(events, fields, from); i >= 0 && (to < 0 || i < to); i = Find(events, fields, i + 1)) ++n;
  return n;
}

// The closed-ground test failed four times in one run, through the failed panel's three ways on:
// the first failure by five 20-second stops inside side parking (95, 90, 85, 80 go on, 75 fails
// with one prompt and one panel), the others by a fatal fault (driving on into the hill start
// without parking). Every second failure shows an interstitial; a watched video pays for the
// retry from the current item and for the next one; again reloads the ground; home goes home.
TEST(FlowEndToEnd, TheFailedPanelsWaysOnAndItsInterstitialOnEverySecondFailure) {
  const json fatal = {{"drive", {{"path", {{22.5, -55}, {22.5, -40}, {22.5, -22}}}, {"kmh", 10}, {"stop", true}, {"timeout", 60}}}};
  const json settle = {{"hold", 1}};
  // The interstitial's close button (the ad card's top right at 1280 x 720).
  const json closeAd = json::array({{{"pointer", 0}, {"action", "down"}, {"x", 949}, {"y", 182}},
                                    {{"pointer", 0}, {"action", "up"}, {"x", 949}, {"y", 182}, {"wait", 0.1}}});
  json steps = json::array({kHome, {{"hold", 1}}, {{"click", "UIHomePanel/SubjectTwoButton"}},
                            {{"until", {{"event", "sound"}, {"clip", "开始考试，请起步"}}}, {"timeout", 30}}});
  for (int stop = 0; stop < 5; ++stop) {
    const double z = -53.0 + 1.5 * stop;
    steps.push_back({{"drive", {{"path", {{22.5, z - 0.75}, {22.5, z}}}, {"kmh", 4}, {"stop", true}, {"timeout", 30}}}});
    steps.push_back({{"hold", 21}});
  }
  // A step that only marks a place in the log.
  auto mark = [&] {
    steps.push_back({{"hold", 0.01}});
    return static_cast<long>(steps.size()) - 1;
  };
  // Failure 1: retry here, paid by a video.
  steps.push_back({{"click", "UIGameOverPanel/carPosBtn"}});
  const json retried = {{"until", {{"event", "analytics"}, {"name", "s_retryproject"}}}, {"timeout", 10}};
  steps.push_back(retried);
  steps.push_back(settle);
  const long second = mark();
  // Failure 2: the interstitial, then retry here for free.
  steps.push_back(fatal);
  steps.push_back(settle);
  for (const json& s : closeAd) steps.push_back(s);
  steps.push_back(settle);
  steps.push_back({{"click", "UIGameOverPanel/carPosBtn"}});
  steps.push_back(retried);
  steps.push_back(settle);
  const long third = mark();
  // Failure 3: again, from the start of the ground.
  steps.push_back(fatal);
  steps.push_back(settle);
  steps.push_back({{"click", "UIGameOverPanel/Retrybtn"}});
  steps.push_back(kDriveReady);
  steps.push_back({{"hold", 2}});
  const long fourth = mark();
  // Failure 4: the interstitial, then home.
  steps.push_back(fatal);
  steps.push_back(settle);
  for (const json& s : closeAd) steps.push_back(s);
  steps.push_back(settle);
  steps.push_back({{"click", "UIGameOverPanel/BackHomeBtn"}});
  steps.push_back(kHome);
  steps.push_back({{"hold", 1}});
  steps.push_back({{"action", "quit"}});

  const auto events = RunGame(steps, "failed",
                              "--seconds 400 --set ads.key=0123456789abcdef0123456789abcdef0 --set ads.videoSeconds=1");
  const long at2 = Find(events, {{"event", "script"}, {"step", second}});
  const long at3 = Find(events, {{"event", "script"}, {"step", third}});
  const long at4 = Find(events, {{"event", "script"}, {"step", fourth}});
  ASSERT_TRUE(at2 > 0 && at3 > at2 && at4 > at3) << "the script ran to its end";

  // The five stops.
  std::vector<double> scores;
  for (long i = Find(events, {{"event", "score"}}); i >= 0 && i < at2; i = Find(events, {{"event", "score"}}, i + 1))
    scores.push_back(events[static_cast<std::size_t>(i)]["value"].get<double>());
  EXPECT_EQ(scores, (std::vector<double>{100, 95, 90, 85, 80, 75, 100})) << "the launch, five stops, the retry's fresh 100";
  EXPECT_EQ(Count(events, {{"event", "tip"}, {"text", "中途停车扣5分!"}}, 0, at2), 5);
  EXPECT_EQ(Count(events, {{"event", "sound"}, {"clip", "考试不合格"}}, 0, at2), 1);
  EXPECT_EQ(Count(events, Panel("UIGameOverPanel", "open"), 0, at2), 1);

  // Each failure shows the panel once; the interstitial comes with the second and the fourth
  // (the home screen asks for one of its own when it opens).
  const long backHome = Find(events, {{"event", "analytics"}, {"name", "s_clickbackhome"}}, at4);
  ASSERT_GT(backHome, at4);
  const long ends[] = {at2, at3, at4, backHome};
  const long starts[] = {0, at2, at3, at4};
  for (int f = 0; f < 4; ++f) {
    SCOPED_TRACE("failure " + std::to_string(f + 1));
    EXPECT_EQ(Count(events, {{"event", "sound"}, {"clip", "考试不合格"}}, starts[f], ends[f]), 1);
    EXPECT_EQ(Count(events, Panel("UIGameOverPanel", "open"), starts[f], ends[f]) +
                  Count(events, Panel("UIGameOverPanel", "show"), starts[f], ends[f]),
              1);
    EXPECT_EQ(Count(events, {{"event", "ad"}, {"kind", "interstitial"}, {"action", "show"}}, starts[f], ends[f]), f % 2);
  }
  // The first retry here showed a video, the second used the free retry it paid for.
  EXPECT_EQ(Count(events, {{"event", "ad"}, {"kind", "reward"}, {"action", "show"}}, 0, at2), 1);
  EXPECT_EQ(Count(events, {{"event", "ad"}, {"kind", "reward"}, {"action", "show"}}, at2), 0);
  EXPECT_EQ(Count(events, {{"event", "analytics"}, {"name", "s_retryproject"}}), 2);
  EXPECT_EQ(Count(events, {{"event", "scene"}, {"name", "Game1"}}, 0, at3), 1) << "retry here does not reload";
  // Again reloads the ground and launches at its first mark; home ends in the home scene.
  const long again = Find(events, {{"event", "analytics"}, {"name", "s_clickgameoveragain"}}, at3);
  EXPECT_GT(again, at3);
  EXPECT_GT(Find(events, {{"event", "scene"}, {"name", "Game1"}}, again), again);
  EXPECT_GT(Find(events, {{"event", "scene"}, {"name", "Animation"}}, backHome), backHome);
  EXPECT_GT(Find(events, {{"event", "mode"}, {"value", "Animation"}}, backHome), backHome);
}

}  // namespace

namespace {

// Home pressed on the failed panel as soon as it opens, while the failure's reason shows and
// the closing tip waits behind it: neither shows over the home screen. (The failure: full
// throttle from the start mark, straight on out of the course.)
TEST(FlowEndToEnd, NoTipOfTheDriveShowsAfterItHasEnded) {
  const json steps = json::array({kHome, {{"hold", 1}}, {{"click", "UIHomePanel/SubjectTwoButton"}},
                                  {{"until", {{"event", "sound"}, {"clip", "开始考试，请起步"}}}, {"timeout", 30}},
                                  {{"throttle", true}}, {{"until", Panel("UIGameOverPanel", "open")}, {"timeout", 60}},
                                  {{"click", "UIGameOverPanel/BackHomeBtn"}}, kHome, {{"hold", 4}}, {{"action", "quit"}}});
  const auto events = RunGame(steps, "quick-home");
  const long failed = Find(events, {{"event", "state"}, {"value", "GameOver"}});
  const long back = Find(events, {{"event", "analytics"}, {"name", "s_clickbackhome"}});
  const long home = Find(events, Panel("UIHomePanel", "open"), back);
  ASSERT_GE(failed, 0);
  ASSERT_GT(back, failed);
  ASSERT_GT(home, back);
  EXPECT_GE(Find(events, {{"event", "tip"}, {"text", "离开考试区域，成绩不合格！"}}), 0) << "the failure says why";
  const long late = Find(events, {{"event", "tip"}}, back);
  EXPECT_EQ(late, -1) << "a tip after home was pressed: " << events[static_cast<std::size_t>(std::max(0L, late))].dump();
}

// A data folder where nothing can be written, from the start: the settings popup closed twice
// and a rewarded video watched each save and fail, and the game plays on to its quit step. Each
// failed save shows the tip; standard error says it once; the quit save keeps its rule (said,
// exit status 1).
TEST(FlowEndToEnd, SavesThatFailDuringPlayNeverEndTheGame) {
  const auto dir = testsupport::ScratchFolder() / "unwritable";
  recordtest::UnwritableFolder data(recordtest::UnwritableFolder::Kind::ReadOnly);
  ASSERT_TRUE(data.unavailable().empty()) << data.unavailable();
  data.Break();
  std::filesystem::create_directories(dir);
  std::filesystem::create_symlink(data.path(), dir / "data");
  const json settings = json::array({{{"click", "UIHomePanel/SetButton"}, {"wait", 0.5}},
                                     {{"click", "UISettingPanel/CloseButton"}, {"wait", 0.5}}, {{"hold", 2}}});
  json steps = json::array({kHome, {{"hold", 1}}});
  for (int i = 0; i < 2; ++i)
    for (const json& s : settings) steps.push_back(s);
  for (const json& s : json::array({{{"click", "UIHomePanel/RemoveAdBtn"}, {"wait", 0.5}},
                                    {{"click", "UIRemoveAdPanel/ShowRewardAdBtn"}, {"wait", 0.5}},
                                    {{"until", {{"event", "ad"}, {"kind", "reward"}, {"action", "reward"}}}, {"timeout", 10}},
                                    {{"hold", 3}}, {{"action", "quit"}}}))
    steps.push_back(s);
  const auto run = testsupport::RunScriptIn(
      steps, dir,
      {.arguments = std::string("--set network=on --seconds 60 --set ads.videoSeconds=1 --set ads.key=") + testsupport::kTestAdKey});
  EXPECT_EQ(run.status, 1) << "the quit save failed: " << run.errors;
  const auto quits = run.Of("quit", "reason");
  ASSERT_EQ(quits.size(), 1u) << run.errors;
  EXPECT_EQ(quits[0], "script") << "the game played on to its quit step";
  long tips = 0;
  for (const std::string& text : run.Of("tip", "text")) tips += text == "存档失败，进度未能保存" ? 1 : 0;
  EXPECT_EQ(tips, 3) << "one tip for each failed save";
  const std::string record = (dir / "data" / "Data.json").string();
  std::size_t said = 0;
  for (std::size_t at = run.errors.find("the record could not be saved to " + record); at != std::string::npos;
       at = run.errors.find("the record could not be saved to", at + 1))
    ++said;
  EXPECT_EQ(said, 1u) << run.errors;
  EXPECT_NE(run.errors.find(data.cause()), std::string::npos) << run.errors;
  EXPECT_NE(run.errors.find("could not be saved at quit"), std::string::npos) << run.errors;
}

}  // namespace
