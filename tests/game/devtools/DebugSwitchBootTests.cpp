// The debug switch at boot: the log follows it from the boot component's start, and the sixth
// start-up task opens the developer panel, once and before the home panel, only when it is on.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/EventLog.h"
#include "engine/core/Log.h"
#include "engine/panels/PanelManager.h"
#include "game/app/GameRunner.h"
#include "game/flow/Main.h"
#include "game/devtools/UIGMPanel.h"
#include "game/screens/ScreensSetup.h"
#include "game/screens/UIHomePanel.h"
#include "tests/game/core/GameTestFixture.h"

namespace {

// Boots the game through its Main component with the debug switch on or off and checks the log and
// the panels that result. An event listener, added before the boot, records the name of each panel
// as it opens, so the order can be compared afterwards. Boot does the run and leaves its findings
// in `logOnAtStart` and `written` for the tests to check.
class DebugSwitchBootTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    GameRunner::RegisterComponents();
    ScreensSetup::Install();
    listener = engine::EventLog::AddListener([this](const nlohmann::json& e) {
      // The defaults let events without these keys pass by instead of throwing.
      if (e.value("event", "") == "panel" && e.value("action", "") == "open") opened.push_back(e.value("name", ""));
    });
  }
  void TearDown() override {
    engine::EventLog::RemoveListener(listener);
    // The switch and the log state are static and would otherwise carry over into the next test in
    // the process.
    Main::IsDebug = false;
    engine::Log::SetEnabled(false);
    GameTest::TearDown();
  }
  void Boot(bool debug) {
    Main::IsDebug = debug;
    // Starting from the opposite state means the value seen later must have been set by the boot:
    // with debug on, the log begins off.
    engine::Log::SetEnabled(!debug);  // the boot component sets it either way
    testing::internal::CaptureStderr();
    app->CreateObject("Main").AddComponent<Main>();
    app->RunFrames(1);
    // Sampled after a single frame, so the log must follow the switch from the start and not just
    // by the end of the boot.
    logOnAtStart = engine::Log::Enabled();
    app->RunFrames(30);
    written = testing::internal::GetCapturedStderr();
    // A failed assertion here returns from Boot alone; the calling test still goes on.
    ASSERT_TRUE(Main::bootDone) << Main::bootError;
  }

  int listener = 0;
  std::vector<std::string> opened;
  bool logOnAtStart = false;
  std::string written;  // what the boot wrote to standard error
};

TEST_F(DebugSwitchBootTest, OnTheLogIsOnAndTheDeveloperPanelOpensOnceBeforeTheHomePanel) {
  Boot(true);
  EXPECT_TRUE(logOnAtStart);
  EXPECT_NE(written.find("[warning] 初始化任务总数6\n"), std::string::npos) << written;
  const std::vector<std::string> expected = {"UIGMPanel", "UIHomePanel"};
  // Guards the `begin() + 2` below, which would run past the end of a shorter list.
  ASSERT_GE(opened.size(), 2u);
  EXPECT_EQ(std::vector<std::string>(opened.begin(), opened.begin() + 2), expected);
  EXPECT_EQ(std::count(opened.begin(), opened.end(), "UIGMPanel"), 1);
  auto* panel = engine::panels::PanelManager::Get().Get<UIGMPanel>();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->isShown());
  EXPECT_EQ(panel->level(), engine::panels::PanelLevel::PopUp) << "above the home screen";
  EXPECT_FALSE(panel->GMPanel->object().activeInHierarchy()) << "only its button shows";
  EXPECT_TRUE(panel->gmBtn->object().activeInHierarchy());
}

TEST_F(DebugSwitchBootTest, OffTheLogIsSilentAndThereIsNoDeveloperPanel) {
  Boot(false);
  EXPECT_FALSE(logOnAtStart);
  // The log was on when Main was added, so one line written before the switch took effect would
  // show up here.
  EXPECT_EQ(written, "") << "no log line in a release run";
  EXPECT_FALSE(engine::Log::Enabled());
  EXPECT_EQ(std::count(opened.begin(), opened.end(), "UIGMPanel"), 0);
  EXPECT_EQ(engine::panels::PanelManager::Get().Get<UIGMPanel>(), nullptr);
  // The home panel proves the boot went all the way, so the developer panel is not missing merely
  // because the tasks stopped early.
  EXPECT_NE(engine::panels::PanelManager::Get().Get<UIHomePanel>(), nullptr);
}

}  // namespace
