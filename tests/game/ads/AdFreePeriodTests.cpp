// The ad-free period: five completed videos through the remove-ads panel start two hours
// without banners and interstitials, measured on the local clock; the end is announced.
#include "AdTestFixture.h"
#include "game/ads/UIRemoveAdPanel.h"
#include "game/ads/UIRewardADPanel.h"
#include "engine/store/SaveStore.h"

namespace {
// Plays videos through the remove-ads panel and the reward prompt and checks what they change: the
// record, the panels' texts and the banner. The tests work on a clock they set themselves through
// now, and a frame has to run before a new time shows on a panel or ends the period. AdFreeTest
// covers the count of videos, the two hours and their end, and RewardPromptTest covers the prompt
// that pays out once per completed video. This helper parses the saved text afresh, so a check on
// it proves that a value was saved and not merely changed in the live record.
Data StoredRecord() { return DataFromJson(engine::SaveStore::Load(DataManager::dataKey)); }
}  // namespace

class AdFreeTest : public AdTest {
 protected:
  UIRemoveAdPanel& OpenRemoveAd() {
    auto& panel = engine::panels::PanelManager::Get().Open<UIRemoveAdPanel>();
    Frames(1);
    return panel;
  }
  // The click asks for the video and WatchVideo() then plays it to its end, so the tests call
  // InitAds() before they come here.
  void WatchOneThroughPanel(UIRemoveAdPanel& panel) {
    panel.ShowRewardAdBtn->Click();
    WatchVideo();
  }
};

TEST_F(AdFreeTest, FiveVideosStartTwoHoursWithoutAdsSavedAtEachStep) {
  InitAds();
  ads().ShowBanner();
  UIRemoveAdPanel& panel = OpenRemoveAd();
  EXPECT_EQ(panel.TipTxt->text, "进度达成即可去除广告!");
  EXPECT_EQ(panel.adProcessTxt->text, "0/5");
  // Stops one short of the goal, so that the checks after the loop can show that four videos
  // change only the count and leave the banner up.
  for (int i = 1; i <= 4; ++i) {
    WatchOneThroughPanel(panel);
    EXPECT_EQ(panel.adProcessTxt->text, std::to_string(i) + "/5");
    EXPECT_EQ(StoredRecord().RemoveAdShowCount, i) << "each video is saved at once";
    EXPECT_FALSE(record().isRemoveAD);
  }
  EXPECT_TRUE(network().BannerShown());
  WatchOneThroughPanel(panel);
  EXPECT_TRUE(record().isRemoveAD);
  // The clock stands still during the videos, so the start time can be compared exactly.
  EXPECT_EQ(record().StartRemevADTime, now);
  EXPECT_TRUE(StoredRecord().isRemoveAD);
  EXPECT_FALSE(network().BannerShown()) << "the period's start hides the banner";
  EXPECT_EQ(panel.TipTxt->text, "目前没有任何广告");
  EXPECT_TRUE(panel.RemoveADTran->activeSelf());
  EXPECT_FALSE(panel.NoRemoveADTran->activeSelf());
  // One second leaves 7199 of the 7200 seconds, shown as 01:59:59 once a frame has refreshed the
  // text.
  now = now.AddSeconds(1);
  Frames(1);
  EXPECT_EQ(panel.RemainTimeTxt->text, "01:59:59");
  // A video completed meanwhile (its button is hidden, but a handler may still be waiting)
  // counts for nothing.
  panel.OnOneRewardShow(true);
  EXPECT_EQ(record().RemoveAdShowCount, 5);
}

TEST_F(AdFreeTest, TheDebugSwitchStartsThePeriodAfterOneVideo) {
  Main::IsDebug = true;
  InitAds();
  UIRemoveAdPanel& panel = OpenRemoveAd();
  WatchOneThroughPanel(panel);
  EXPECT_TRUE(record().isRemoveAD);
}

TEST_F(AdFreeTest, FourVideosSurviveARestartAndTheFifthStartsThePeriod) {
  record().RemoveAdShowCount = 4;
  // Saving and reading back stands for the restart: the 4 now has to come from the store, and a
  // single video completes the five.
  DataManager::Instance().SaveData();
  DataManager::Instance().ReadData();
  InitAds();
  UIRemoveAdPanel& panel = OpenRemoveAd();
  EXPECT_EQ(panel.adProcessTxt->text, "4/5");
  WatchOneThroughPanel(panel);
  EXPECT_TRUE(record().isRemoveAD);
}

// A count already at five with no period running (the save of the period's start failed): the
// next video starts the period, and the count goes no higher.
TEST_F(AdFreeTest, TheCountStopsAtTheVideosThatStartThePeriod) {
  record().RemoveAdShowCount = 5;
  InitAds();
  UIRemoveAdPanel& panel = OpenRemoveAd();
  WatchOneThroughPanel(panel);
  EXPECT_TRUE(record().isRemoveAD);
  EXPECT_EQ(record().RemoveAdShowCount, 5);
  EXPECT_EQ(panel.adProcessTxt->text, "5/5");
}

// Each case sets the record by hand as if the period had begun that many seconds ago, then lets
// one frame decide whether it goes on.
TEST_F(AdFreeTest, ThePeriodEndsAtTwoHoursOnTheLocalClockAndSaysSoOnTheOpenPanel) {
  // (seconds since the start, still running, time left shown)
  struct Case {
    double elapsed;
    bool runs;
    const char* left;
  };
  // The period runs while less than 7200 seconds have passed. After 3909 seconds 3291 are left, or
  // 00:54:51; after 7199.5 the remaining half second already shows as zero though the period still
  // runs. A start one hour in the future, as after the clock is set back, leaves three hours.
  const Case cases[] = {{0.0, true, "02:00:00"}, {3600.0 + 5 * 60 + 9, true, "00:54:51"},
                        {7199.5, true, "00:00:00"}, {-3600.0, true, "03:00:00"}, {7200.0, false, ""},
                        {9000.0, false, ""}};
  InitAds();
  UIRemoveAdPanel& panel = OpenRemoveAd();
  int announced = 0;
  RemoveAdManager::Instance().OnRemoveAdCancel.Add([&] { ++announced; });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.elapsed);
    // All three fields are set again for every case, because a period that ended in the case
    // before has cleared the flag and the count.
    record().isRemoveAD = true;
    record().RemoveAdShowCount = 5;
    record().StartRemevADTime = now.AddSeconds(-c.elapsed);
    panel.RefreshUI();
    // Reset after RefreshUI(), so that only an announcement made by the frame below is counted.
    announced = 0;
    Frames(1);
    EXPECT_EQ(record().isRemoveAD, c.runs);
    if (c.runs) {
      EXPECT_EQ(panel.RemainTimeTxt->text, c.left);
      EXPECT_EQ(announced, 0);
    } else {
      EXPECT_EQ(announced, 1);
      // The count returns to zero with the end, so the next period again takes five videos.
      EXPECT_EQ(record().RemoveAdShowCount, 0);
      EXPECT_EQ(panel.TipTxt->text, "进度达成即可去除广告!");
      EXPECT_EQ(panel.adProcessTxt->text, "0/5");
    }
  }
}

TEST_F(AdFreeTest, TheStartUpCheckEndsAPeriodThatRanOutWhileTheGameWasClosed) {
  record().isRemoveAD = true;
  record().RemoveAdShowCount = 5;
  // Three hours is past the limit of two, so the start-up call below must end the period with no
  // panel open and no frame run.
  record().StartRemevADTime = now.AddHours(-3);
  Main::OnInitSuccess();
  EXPECT_FALSE(record().isRemoveAD);
  EXPECT_EQ(record().RemoveAdShowCount, 0);
  // Asks for the manager without creating it; Instance() could create it on the spot, and the
  // check would then prove nothing.
  EXPECT_NE(RemoveAdManager::InstanceNotAutoCreate(), nullptr) << "and the manager now checks every frame";
}

TEST_F(AdFreeTest, TimeLeftIsShownAsHoursMinutesSecondsWithinTheDay) {
  // Fractions of a second are dropped, so 7199.9 shows 01:59:59, and hours wrap at 24, so 26 hours
  // and one second show 02:00:01.
  const std::pair<double, const char*> cases[] = {
      {3909.0, "01:05:09"}, {7199.9, "01:59:59"}, {0.0, "00:00:00"}, {26.0 * 3600 + 1, "02:00:01"}};
  auto& manager = RemoveAdManager::Instance();
  for (const auto& [seconds, text] : cases) {
    manager.remainTimeSeconds = seconds;
    EXPECT_EQ(manager.GetRemainTimeTxt(), text) << seconds;
  }
}

TEST_F(AdFreeTest, ClosingTheRemoveAdPanelHidesItForTheNextOpening) {
  InitAds();
  UIRemoveAdPanel& panel = OpenRemoveAd();
  panel.CloseBtn->Click();
  // Gives the closing time to finish before the panel is checked. The manager must still hold the
  // same object, which the next opening shows again.
  Frames(30);
  EXPECT_FALSE(panel.isShown());
  EXPECT_EQ(engine::panels::PanelManager::Get().Get<UIRemoveAdPanel>(), &panel) << "hidden, not closed";
  UIRemoveAdPanel& again = OpenRemoveAd();
  EXPECT_EQ(&again, &panel);
  EXPECT_TRUE(again.isShown());
}

TEST_F(AdFreeTest, AVideoEndingAfterThePanelClosedCountsForNothing) {
  InitAds();
  UIRemoveAdPanel& panel = OpenRemoveAd();
  panel.ShowRewardAdBtn->Click();
  // Closes the panel between the request and the end of the video, so the completion finds no
  // panel to count it. The panel reference is not used after this.
  engine::panels::PanelManager::Get().CloseAll();
  Frames(1);
  WatchVideo();
  EXPECT_EQ(record().RemoveAdShowCount, 0);
}

class RewardPromptTest : public AdTest {
 protected:
  // The callback keeps a reference to the caller's counter, which therefore has to outlive the
  // prompt.
  UIRewardADPanel& OpenPrompt(int& rewards) {
    auto& panel = engine::panels::PanelManager::Get().Open<UIRewardADPanel>();
    panel.ShowTip("lockCarSelectTip", [&rewards] { ++rewards; });
    Frames(1);
    return panel;
  }
};

TEST_F(RewardPromptTest, ACompletedVideoRewardsOnceAndClosesThePrompt) {
  InitAds();
  int rewards = 0;
  UIRewardADPanel& panel = OpenPrompt(rewards);
  EXPECT_EQ(panel.TipTxt->text, "观看一段视频即可永久解锁这辆车");
  panel.ShowRewardAdBtn->Click();
  WatchVideo();
  EXPECT_EQ(rewards, 1);
  // Unlike the remove-ads panel, which is only hidden, the prompt is gone from the manager after
  // its reward.
  EXPECT_EQ(engine::panels::PanelManager::Get().Get<UIRewardADPanel>(), nullptr);
}

TEST_F(RewardPromptTest, ClosingThePromptOrTheVideoEarlyRewardsNothing) {
  InitAds();
  int rewards = 0;
  UIRewardADPanel& panel = OpenPrompt(rewards);
  panel.ShowRewardAdBtn->Click();
  // Ends the video before it completes, so there is no reward and the prompt stays open for
  // another try.
  network().CloseShownAd();
  Settle();
  EXPECT_EQ(rewards, 0);
  // Has to stop the test on failure, because the following lines click a button of this very
  // panel.
  ASSERT_EQ(engine::panels::PanelManager::Get().Get<UIRewardADPanel>(), &panel) << "the prompt stays";
  panel.closeBtn->Click();
  Frames(1);
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(engine::panels::PanelManager::Get().Get<UIRewardADPanel>(), nullptr);
}

TEST_F(RewardPromptTest, NoVideoReadyKeepsThePromptOpenWithTheToast) {
  // Set before InitAds(), so the ads start up with no video to offer.
  engine::Settings::Override("ads.fill", "never");
  InitAds();
  int rewards = 0;
  UIRewardADPanel& panel = OpenPrompt(rewards);
  panel.ShowRewardAdBtn->Click();
  Settle();
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(engine::panels::PanelManager::Get().Get<UIRewardADPanel>(), &panel);
  EXPECT_EQ(Tips(), std::vector<std::string>{"广告还没有准备好"});
}
