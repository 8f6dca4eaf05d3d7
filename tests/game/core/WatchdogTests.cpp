#include "GameTestFixture.h"
#include "game/core/CheckNetWork.h"

class WatchdogTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    CheckNetWork::openOfflinePanel = [this] { ++opened; };
  }
  void TearDown() override {
    CheckNetWork::openOfflinePanel = nullptr;
    GameTest::TearDown();
  }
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
  w.ContinueCheck();
  network = engine::Reachability::NotReachable;
  After(0.01);
  EXPECT_EQ(opened, 2);
}

TEST_F(WatchdogTest, ScaledGameTimeDoesNotMoveTheWatchdog) {
  CheckNetWork& w = CheckNetWork::Instance();
  w.InitNetCheck();
  network = engine::Reachability::NotReachable;
  app->time().timeScale = 10.0f;
  for (int i = 0; i < 200; ++i) app->RunFrame(0.1f);  // 200 s of game time, no real time
  EXPECT_EQ(opened, 0);
}
