/*
 * Runs the start-up coroutines of Main on the fixture's app, a set number of frames at a time, and
 * checks what they leave behind. Most cases hand Main a BootState filled with deferred steps,
 * forget the resulting task on the scheduler and let RunFrames carry it forward. Order is read
 * from a journal the steps write to, progress from a callback, and failures from Main::bootError
 * and Main::onBootFailed. Those two are static and outlast a test, so they are cleared or reset
 * around each use.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/game/core/GameTestFixture.h"
#include "engine/core/Log.h"
#include "engine/store/SaveStore.h"
#include "engine/store/Settings.h"
#include "engine/tasks/Awaiters.h"
#include "engine/tasks/Scheduler.h"
#include "game/core/CheckNetWork.h"
#include "game/core/DataManager.h"

using engine::tasks::Deferred;
using engine::tasks::Task;

namespace {
// The sink holds this object's address, so an instance must stay where it was built. The
// destructor takes the sink out before the lines are gone.
struct LogCapture {
  std::vector<std::string> lines;
  LogCapture() {
    engine::Log::SetSink([this](engine::LogLevel, std::string_view m) { lines.emplace_back(m); });
  }
  ~LogCapture() { engine::Log::SetSink(nullptr); }
  bool Has(const std::string& s) const {
    for (const auto& l : lines)
      if (l == s) return true;
    return false;
  }
};
}  // namespace

class BootTest : public GameTest {
 protected:
  // A start-up step that takes two frames and records its start and end.
  Deferred Step(int index, bool fails = false) {
    return Deferred([this, index, fails]() -> Task<void> {
      journal.push_back("start " + std::to_string(index));
      co_await engine::tasks::WaitFrames{2};
      // Thrown after the wait, so a failing step leaves its "start" entry but no "end", and the
      // failure surfaces frames after the step began.
      if (fails) throw std::runtime_error("step " + std::to_string(index) + " failed");
      journal.push_back("end " + std::to_string(index));
    });
  }
  std::vector<std::string> journal;
};

TEST_F(BootTest, TasksRunStrictlyOneAfterAnotherAndTheBarCountsThem) {
  auto state = std::make_shared<BootState>();
  for (int i = 1; i <= 6; ++i) state->taskList.push_back(Step(i));
  state->totalTaskCount = 6;
  std::vector<float> progress;
  state->initLoadProgress = [&](float p) { progress.push_back(p); };
  engine::Object& panel = app->CreateObject("initPanel");
  state->initPanel.Reset(&panel);
  std::vector<bool> panelShown;
  // Reads the panel at the moment of the report: the last entry is false only if the panel is
  // hidden before 1 is reported, not after.
  state->initLoadProgress = [&](float p) {
    progress.push_back(p);
    panelShown.push_back(panel.activeSelf());
  };
  EXPECT_TRUE(journal.empty()) << "building the list starts nothing";

  LogCapture log;
  engine::tasks::Scheduler::Get().Forget(Main::ExcuteTasks(state));
  // Six steps waiting two frames each need about 12 frames; 40 leaves room to spare.
  app->RunFrames(40);
  std::vector<std::string> expected;
  for (int i = 1; i <= 6; ++i) {
    expected.push_back("start " + std::to_string(i));
    expected.push_back("end " + std::to_string(i));
  }
  EXPECT_EQ(journal, expected);
  // Compared exactly, so each value has to be finished/total; adding up sixths could round to
  // something other than 1.
  EXPECT_EQ(progress, (std::vector<float>{1 / 6.0f, 2 / 6.0f, 3 / 6.0f, 4 / 6.0f, 5 / 6.0f, 1.0f}));
  EXPECT_EQ(progress.back(), 1.0f) << "exactly one at the end";
  EXPECT_EQ(panelShown, (std::vector<bool>{true, true, true, true, true, false})) << "hidden only at 1";
  EXPECT_TRUE(log.Has("已完成任务：3/6进度0.5"));
}

TEST_F(BootTest, AFailureAtStepKStartsNoLaterStepAndIsKeptForTheLoadingScreen) {
  for (int k = 1; k <= 3; ++k) {
    journal.clear();
    Main::bootError.clear();
    auto state = std::make_shared<BootState>();
    for (int i = 1; i <= 3; ++i) state->taskList.push_back(Step(i, i == k));
    state->totalTaskCount = 3;
    float lastProgress = -1;
    state->initLoadProgress = [&](float p) { lastProgress = p; };
    std::string shown;
    // Captures a local of this loop pass, so the hook is replaced on each pass and emptied after
    // the loop.
    Main::onBootFailed = [&](const std::string& e) { shown = e; };
    engine::tasks::Scheduler::Get().SetFailureHandler([](const std::string&, std::exception_ptr) {});
    engine::tasks::Scheduler::Get().Forget(Main::RunStartUp(state));
    app->RunFrames(30);
    for (int later = k + 1; later <= 3; ++later)
      EXPECT_EQ(std::count(journal.begin(), journal.end(), "start " + std::to_string(later)), 0) << "k=" << k;
    EXPECT_EQ(Main::bootError, "step " + std::to_string(k) + " failed");
    EXPECT_EQ(shown, Main::bootError);
    // Only finished steps are reported: with k = 3 the last report is 2/3, with k = 1 there is
    // none and the initial -1 remains.
    EXPECT_FLOAT_EQ(lastProgress, k == 1 ? -1.0f : static_cast<float>(k - 1) / 3.0f);
    EXPECT_EQ(CheckNetWork::InstanceNotAutoCreate(), nullptr) << "the watchdog never starts";
  }
  Main::onBootFailed = nullptr;
}

TEST_F(BootTest, AFailureOfAnyKindAnywhereInTheStartUpTakesTheFailedStart) {
  engine::tasks::Scheduler::Get().SetFailureHandler([](const std::string&, std::exception_ptr) {});
  std::string shown;
  Main::onBootFailed = [&](const std::string& e) { shown = e; };

  // A task that throws what is no standard exception.
  Main::bootError.clear();
  auto state = std::make_shared<BootState>();
  state->taskList.push_back(Deferred([]() -> Task<void> {
    co_await engine::tasks::WaitFrames{1};
    // An int slips past a handler for std::exception, so this needs a catch-all; the message is
    // then free, as long as it isn't empty.
    throw 42;
  }));
  state->totalTaskCount = 1;
  engine::tasks::Scheduler::Get().Forget(Main::RunStartUp(state));
  app->RunFrames(10);
  EXPECT_FALSE(Main::bootError.empty());
  EXPECT_EQ(shown, Main::bootError);

  // A step before the task list: the analytics start reads the settings.
  Main::bootError.clear();
  // Without this, the message from the first half could pass for a new report.
  shown.clear();
  // The check throws when the value is read during StartInit, before any task of the list could
  // run.
  engine::Settings::Declare({{"analytics.key", "", [](const std::string&) -> bool { throw std::runtime_error("settings broke"); }, "", false}});
  engine::Settings::Override("analytics.key", "k");
  engine::tasks::Scheduler::Get().Forget(Main::StartInit(std::make_shared<BootState>()));
  app->RunFrames(10);
  // Settings are global: the throwing check and its override must not reach a later test.
  engine::Settings::Declare({});
  engine::Settings::ClearOverrides();
  EXPECT_EQ(Main::bootError, "settings broke");
  EXPECT_EQ(shown, Main::bootError);
  EXPECT_FALSE(Main::bootDone);
  Main::onBootFailed = nullptr;
}

TEST_F(BootTest, WithTheDebugSwitchOffNothingIsLogged) {
  // Switched on first, so that finding it off proves the component did it.
  engine::Log::SetEnabled(true);
  app->CreateObject("Main").AddComponent<Main>();
  app->RunFrames(10);
  EXPECT_FALSE(engine::Log::Enabled()) << "the boot component sets the logger from the switch";
}
