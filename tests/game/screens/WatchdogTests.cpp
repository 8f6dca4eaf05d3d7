#include <algorithm>

#include "tests/game/core/GameTestFixture.h"
#include "engine/core/EventLog.h"
#include "engine/core/Log.h"
#include "engine/panels/PanelManager.h"
#include "engine/ui/RegisterUiComponents.h"
#include "game/core/CheckNetWork.h"
#include "game/screens/RegisterScreenComponents.h"
#include "game/screens/UIOffLinePanel.h"
#include "tests/support/FromContent.h"

// The watchdog with the real offline panel from content/panels; `opened` counts the times the
// notice came on screen (made, or shown again).
class WatchdogTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    engine::ui::RegisterUiComponents();
    RegisterScreenComponents();
    testsupport::LoadPanelsFromContent();
    listener = engine::EventLog::AddListener([this](const nlohmann::json& e) {
      const std::string action = e.value("action", "");
      if (e.value("event", "") == "panel" && e.value("name", "") == "UIOffLinePanel" && (action == "open" || action == "show"))
        ++opened;
    });
  }
  void TearDown() override {
    engine::EventLog::RemoveListener(listener);
    GameTest::TearDown();
  }
  // The notice goes, as it does when the network is back.
  void HandBack() {
    engine::panels::PanelManager::Get().Hide<UIOffLinePanel>();
    CheckNetWork::Instance().ContinueCheck();
  }
  int listener = 0;
  // Advances real time (the fake clock) by `seconds`, one frame.
  void After(double seconds) {
    realNow += seconds;
    app->RunFrame();
  }
  int opened = 0;
};

TEST_F(WatchdogTest, LossAtTheEndOfTheBootOpensTheOfflinePanelAtOnceAndOnlyOnce) {
  network = engine::Reachability::NotReachable;
  CheckNetWork& w = CheckNetWork::Instance();
  EXPECT_EQ(w.OnNetworkOff.Count(), 1u);
  w.InitNetCheck();
  EXPECT_EQ(opened, 1);
  auto* notice = engine::panels::PanelManager::Get().Get<UIOffLinePanel>();
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->level(), engine::panels::PanelLevel::PopUp);
  EXPECT_FALSE(w.isStartCheck);
  After(20);
  After(20);
  EXPECT_EQ(opened, 1) << "the watchdog is off until the offline panel hands back";
  EXPECT_FALSE(w.CheckNetwork(false));
  EXPECT_EQ(opened, 1);
}

TEST_F(WatchdogTest, PeriodicCheckComesStrictlyAfterFifteenSecondsOfRealTime) {
  CheckNetWork& w = CheckNetWork::Instance();  // lastTime = 0
  w.InitNetCheck();
  network = engine::Reachability::NotReachable;
  After(14.0);
  After(1.0);  // exactly 15 s: not yet
  EXPECT_EQ(opened, 0);
  After(0.01);
  EXPECT_EQ(opened, 1);

  // The offline panel hands back after a long wait: the next frame checks again.
  network = engine::Reachability::ViaCarrierNetwork;
  After(40);
  HandBack();
  network = engine::Reachability::NotReachable;
  After(0.01);
  EXPECT_EQ(opened, 2);
}

TEST_F(WatchdogTest, ALossBeforeThePanelsCanBeMadeIsOnlyLogged) {
  engine::panels::PanelManager::Get().SetTemplateLoader(nullptr);
  std::vector<std::string> lines;
  engine::Log::SetSink([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
  network = engine::Reachability::NotReachable;
  CheckNetWork::Instance().InitNetCheck();
  engine::Log::SetSink(nullptr);
  EXPECT_EQ(opened, 0);
  EXPECT_FALSE(CheckNetWork::Instance().isStartCheck);
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("无法打开断网提示：", 0) == 0; }));
}

TEST_F(WatchdogTest, ScaledGameTimeDoesNotMoveTheWatchdog) {
  CheckNetWork& w = CheckNetWork::Instance();
  w.InitNetCheck();
  network = engine::Reachability::NotReachable;
  app->time().timeScale = 10.0f;
  for (int i = 0; i < 200; ++i) app->RunFrame(0.1f);  // 200 s of game time, no real time
  EXPECT_EQ(opened, 0);
}
