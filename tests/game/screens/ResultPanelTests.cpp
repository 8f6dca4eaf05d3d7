// The failed and passed panels over the ad network stand-in: the retry from the current item
// that a video pays for, the interstitial of every second failure, and the buttons' order.
#include <algorithm>

#include "../ads/AdTestFixture.h"
#include "engine/core/EventLog.h"
#include "game/flow/AsyncLoadScen.h"
#include "game/screens/UIGameOverPanel.h"
#include "game/screens/UIVectoryPanel.h"

namespace {

using engine::panels::PanelManager;

// Drives the failed and passed panels through their real buttons over a simulated ad network, then
// checks panel state, the static retry credit and the logged events. A failure is staged with
// Fail(), which opens the panel and runs one frame. Every event lands in one vector in arrival
// order, so Count() can tell how often a thing happened and IndexOf() what came before what. The
// retry credit is static and outlives a panel, so it is zeroed both before and after a test.
class ResultPanelTest : public AdTest {
 protected:
  void SetUp() override {
    AdTest::SetUp();
    UIGameOverPanel::retryCount = 0;
    listener = engine::EventLog::AddListener([this](const nlohmann::json& e) { events.push_back(e); });
  }
  void TearDown() override {
    // The listener writes into this fixture's vector through its captured pointer, so it has to go
    // before the fixture does.
    engine::EventLog::RemoveListener(listener);
    UIGameOverPanel::retryCount = 0;
    AdTest::TearDown();
  }
  // A failure of the exam: the panel opens (again).
  UIGameOverPanel& Fail() {
    UIGameOverPanel& panel = PanelManager::Get().Open<UIGameOverPanel>();
    Frames(1);
    return panel;
  }
  // Matches on a subset: an event counts when its kind fits and each listed field is present and
  // equal, whatever other fields it carries.
  long Count(const std::string& kind, const nlohmann::json& fields) const {
    return std::count_if(events.begin(), events.end(), [&](const nlohmann::json& e) {
      if (e.value("event", "") != kind) return false;
      for (auto it = fields.begin(); it != fields.end(); ++it)
        if (!e.contains(it.key()) || e[it.key()] != it.value()) return false;
      return true;
    });
  }
  // Gives the first match, or -1. A missing step therefore fails a chain of comparisons: with the
  // analytics event at 0 or later, a hide that never came is -1 and not greater.
  long IndexOf(const std::string& kind, const nlohmann::json& fields) const {
    for (std::size_t i = 0; i < events.size(); ++i) {
      bool all = events[i].value("event", "") == kind;
      for (auto it = fields.begin(); all && it != fields.end(); ++it)
        all = events[i].contains(it.key()) && events[i][it.key()] == it.value();
      if (all) return static_cast<long>(i);
    }
    return -1;
  }

  std::vector<nlohmann::json> events;
  int listener = 0;
};

TEST_F(ResultPanelTest, EverySecondFailureShowsAnInterstitial) {
  InitAds();
  std::vector<bool> shown;
  // The expected run false, true, false, true is exact, so it also needs the failure counter to
  // start the test on an even number.
  for (int failure = 1; failure <= 4; ++failure) {
    UIGameOverPanel& panel = Fail();
    Settle();
    shown.push_back(network().InterstitialShown());
    EXPECT_EQ(panel.adImg->object().activeSelf(), true) << "no free retry yet: the video badge shows";
    EXPECT_TRUE(panel.carPosBtn->object().activeSelf());
    const auto& lines = panel.tipStrs;
    EXPECT_NE(std::find(lines.begin(), lines.end(), panel.tipTxt->text), lines.end()) << "a line of the list";
    // An advert left open would still read as shown in the next round and turn the third entry
    // true.
    if (network().InterstitialShown()) network().CloseShownAd();
    panel.HideSelf();
    Settle();
  }
  EXPECT_EQ(shown, (std::vector<bool>{false, true, false, true}));
}

TEST_F(ResultPanelTest, RetryHereWithoutAVideoKeepsThePanel) {
  // Set before the ads start, so that no video is ever ready to be offered.
  engine::Settings::Override("ads.fill", "never");
  InitAds();
  UIGameOverPanel& panel = Fail();
  panel.carPosBtn->Click();
  Settle();
  EXPECT_TRUE(panel.isShown()) << "nothing to watch: the panel stays";
  EXPECT_EQ(UIGameOverPanel::retryCount, 0);
  EXPECT_EQ(Tips(), std::vector<std::string>{"广告还没有准备好"});
  EXPECT_EQ(Count("analytics", {{"name", "s_retryproject"}}), 0);
}

TEST_F(ResultPanelTest, AWatchedVideoPaysForThisRetryAndTheNext) {
  InitAds();
  UIGameOverPanel* panel = &Fail();
  panel->carPosBtn->Click();
  Settle();
  WatchVideo();
  EXPECT_FALSE(panel->isShown()) << "the drive resumes at the current item";
  // The credit goes 0 to 1 with the watched video, and the next retry spends it, 1 to 0. That is
  // why the third failure shows the badge again.
  EXPECT_EQ(UIGameOverPanel::retryCount, 1);
  EXPECT_EQ(Count("analytics", {{"name", "s_retryproject"}}), 1);

  // The next failure: no badge, and the retry needs no video.
  panel = &Fail();
  EXPECT_FALSE(panel->adImg->object().activeSelf());
  if (network().InterstitialShown()) network().CloseShownAd();
  panel->carPosBtn->Click();
  Settle();
  EXPECT_FALSE(network().VideoShown());
  EXPECT_FALSE(panel->isShown());
  EXPECT_EQ(UIGameOverPanel::retryCount, 0);
  EXPECT_EQ(Count("analytics", {{"name", "s_retryproject"}}), 2);

  // The failure after that needs a video again.
  panel = &Fail();
  EXPECT_TRUE(panel->adImg->object().activeSelf());
}

TEST_F(ResultPanelTest, AgainHidesThePanelBeforeItsStartCommand) {
  InitAds();
  AsyncLoadScen::CarCurrentSubject = Enums::CarCurrentSubject::SubjectThree;
  UIGameOverPanel& panel = Fail();
  if (network().InterstitialShown()) network().CloseShownAd();
  // Drops the events of opening the panel, so the indexes below describe the click alone. No frame
  // runs between the click and the lookups: all three steps must happen inside Click().
  events.clear();
  panel.Retrybtn->Click();
  const long analytics = IndexOf("analytics", {{"name", "s_clickgameoveragain"}});
  const long hidden = IndexOf("panel", {{"name", "UIGameOverPanel"}, {"action", "hide"}});
  const long loading = IndexOf("panel", {{"name", "UILoadingPanel"}, {"action", "open"}});
  EXPECT_GE(analytics, 0);
  EXPECT_GT(hidden, analytics);
  EXPECT_GT(loading, hidden) << "hidden before the start command closes everything";
  EXPECT_EQ(PanelManager::Get().Get<UIGameOverPanel>(), nullptr) << "the start command closed it";
}

TEST_F(ResultPanelTest, ThePassedPanelsStayButtonOnlyClosesIt) {
  UIVectoryPanel& passed = PanelManager::Get().Open<UIVectoryPanel>();
  passed.retryBtn->Click();
  Frames(1);
  EXPECT_EQ(PanelManager::Get().Get<UIVectoryPanel>(), nullptr);
  EXPECT_EQ(PanelManager::Get().Get<UILoadingPanel>(), nullptr) << "no command: the player stays in the scene";
}

}  // namespace
