/*
 * Drives the tip banner through its whole cycle: a text slides in, holds, slides out after 1.6 s
 * in all, and the next waiting text follows. Show is static and reaches the banner through
 * UITip::instance, so the fixture builds the overlay first and keeps pointers to it. Tests then
 * step frames and watch isShowing, the queue and the banner's position. The last test uses the
 * plain screen fixture to cover the case with no banner.
 */
#include <algorithm>
#include <filesystem>

#include "ScreensFixture.h"
#include "game/screens/ScreensSetup.h"
#include "engine/core/EventLog.h"
#include "engine/tasks/Scheduler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiService.h"
#include "game/screens/UITip.h"

class TipBannerTest : public ScreensTest {
 protected:
  // The base SetUp comes first, since it registers the component types before the overlay is
  // loaded. A failed ASSERT here keeps the test body from running, so tests use tip unchecked.
  void SetUp() override {
    ScreensTest::SetUp();
    ScreensSetup::CreateTipOverlay(testsupport::BuiltDataFolder() / "Boot" / "UITip.json");
    Frames(1);
    tip = UITip::instance.Get();
    ASSERT_NE(tip, nullptr);
    banner = tip->uiTip.Get();
  }
  // Records which text is on screen each time a message starts sliding in.
  std::vector<std::pair<std::string, double>> RunAndRecord(double seconds) {
    std::vector<std::pair<std::string, double>> starts;
    // Starting from the current state leaves out a message already on screen at the call. A start
    // is a change from false to true between two frames, so its time is that of the frame that
    // first shows it.
    bool was = tip->isShowing;
    const double end = app->time().time + seconds;
    while (app->time().time < end) {
      Frames(1);
      if (tip->isShowing && !was) starts.emplace_back(tip->showContent->text, app->time().time);
      was = tip->isShowing;
    }
    return starts;
  }
  UITip* tip = nullptr;
  engine::Object* banner = nullptr;
};

TEST_F(TipBannerTest, OneMessageAtATimeInOrderEachOnePointSixSecondsApart) {
  const double t0 = app->time().time;
  UITip::Show("压线");
  UITip::Show("未打转向灯");
  UITip::Show("停车超时");
  EXPECT_TRUE(tip->isShowing);
  EXPECT_EQ(tip->showContent->text, "压线");
  EXPECT_EQ(tip->allNeedShowTxt.size(), 2u);
  // Three messages take 4.8 s, so 6 s sees them all out. The first was up before the call, hence
  // two recorded starts.
  const auto starts = RunAndRecord(6.0);
  ASSERT_EQ(starts.size(), 2u);
  EXPECT_EQ(starts[0].first, "未打转向灯");
  EXPECT_EQ(starts[1].first, "停车超时");
  const double frame = 1.0 / 60.0;
  EXPECT_NEAR(starts[0].second - t0, 1.6, 2 * frame);
  EXPECT_NEAR(starts[1].second - starts[0].second, 1.6, 2 * frame);
  EXPECT_FALSE(tip->isShowing);
  EXPECT_NEAR(glm::distance(banner->transform().position(), tip->startPos), 0.0f, 0.5f) << "back at the start mark";
}

TEST_F(TipBannerTest, TheEventLogHearsATextWhenItStartsShowingNotWhenQueued) {
  std::vector<std::pair<std::string, double>> tips;
  const int listener = engine::EventLog::AddListener([&tips](const nlohmann::json& e) {
    if (e["event"] == "tip") tips.emplace_back(e["text"].get<std::string>(), e["t"].get<double>());
  });
  const double t0 = app->time().time;
  UITip::Show("压线");
  UITip::Show("未打转向灯");
  // The first text is logged inside Show itself, before any frame runs; the second is still
  // waiting.
  EXPECT_EQ(tips.size(), 1u);
  RunAndRecord(4.0);
  // Removed before the ASSERT, which would return early and leave a listener holding a reference
  // to the dead vector.
  engine::EventLog::RemoveListener(listener);
  ASSERT_EQ(tips.size(), 2u);
  EXPECT_EQ(tips[1].first, "未打转向灯");
  EXPECT_NEAR(tips[1].second - t0, 1.6, 2.0 / 60.0);
}

TEST_F(TipBannerTest, WaitingTextsAreQueuedOnceButTheShownTextMayReturn) {
  UITip::Show("A");
  UITip::Show("B");
  UITip::Show("B");
  UITip::Show("A");  // equal to the message on screen, not to a waiting one
  // A new text is compared with the waiting ones only: the second B is dropped, while A is queued
  // again behind B.
  EXPECT_EQ(tip->allNeedShowTxt, (std::deque<std::string>{"B", "A"}));
  const auto starts = RunAndRecord(5.0);
  ASSERT_EQ(starts.size(), 2u);
  EXPECT_EQ(starts[1].first, "A");
}

TEST_F(TipBannerTest, StopAllTipLetsTheShownOneFinishAndDropsTheRest) {
  UITip::Show("A");
  UITip::Show("B");
  UITip::Show("C");
  Frames(10);
  tip->StopAllTip();
  const auto starts = RunAndRecord(5.0);
  EXPECT_TRUE(starts.empty());
  EXPECT_FALSE(tip->isShowing) << "the shown message still slides out";
  // No root task may remain once the queue is dropped and A has slid out.
  EXPECT_EQ(engine::tasks::Scheduler::Get().RootCount(), 0u) << "the pumps end";
}

// The end of a drive: the shown message goes at once, the waiting ones never show, and a
// message sent afterwards has its whole time on screen (the old one's return does not cut it).
TEST_F(TipBannerTest, HideAllTakesTheShownMessageAwayAtOnceAndDropsTheRest) {
  UITip::Show("A");
  UITip::Show("B");
  Frames(40);  // A is on screen, its hold running
  tip->HideAll();
  EXPECT_FALSE(tip->isShowing);
  EXPECT_TRUE(tip->allNeedShowTxt.empty());
  EXPECT_NEAR(glm::distance(banner->transform().position(), tip->startPos), 0.0f, 0.5f) << "off screen at once";
  // C starts about 1 s after A, inside the 1.6 s A would have had, so anything left running from A
  // would still disturb C.
  Frames(20);
  UITip::Show("C");
  const double t0 = app->time().time;
  double ends = -1.0;
  float farthestFromEnd = 0.0f;  // while C holds on screen
  while (app->time().time < t0 + 3.0) {
    Frames(1);
    const double t = app->time().time - t0;
    // This window leaves out C's slides, so the banner should rest on the end mark throughout.
    if (t > 0.55 && t < 1.05)
      farthestFromEnd = std::max(farthestFromEnd, glm::distance(banner->transform().position(), tip->endPos));
    // Keeps only the first frame where C is gone; if that never comes, ends stays -1 and the check
    // on 1.6 s fails.
    if (!tip->isShowing && ends < 0.0) ends = app->time().time;
  }
  EXPECT_LT(farthestFromEnd, 0.5f) << "C holds on screen";
  EXPECT_NEAR(ends - t0, 1.6, 2.0 / 60.0) << "C stays its 1.6 s";
  EXPECT_EQ(engine::tasks::Scheduler::Get().RootCount(), 0u);
}

// A resized window moves the marks with the screen: the banner comes down to the middle of the
// new screen and goes back above its top.
TEST_F(TipBannerTest, AfterAResizeTheBannerSlidesBetweenTheMarksWhereTheyAreNow) {
  const engine::Vec2 screen(1024.0f, 768.0f);
  engine::ui::UiService::Get().SetScreenSize(screen);
  Frames(2);
  auto rectOf = [](engine::Object& o) { return o.GetComponent<engine::ui::RectTransform>()->WorldRect(); };
  UITip::Show("压线");
  // Used here just to pass time: it stops shortly after the slide in, with the banner at rest.
  RunAndRecord(UITip::duration + 0.05);
  const engine::ui::UiRect shown = rectOf(*banner);
  EXPECT_NEAR(shown.center().x, screen.x / 2, 0.5f) << "in the middle";
  EXPECT_NEAR(shown.center().y, rectOf(*tip->TipEndPos).center().y, 0.5f) << "on the end mark";
  EXPECT_LE(shown.yMax(), screen.y);
  RunAndRecord(2.0);
  ASSERT_FALSE(tip->isShowing);
  EXPECT_NEAR(glm::distance(rectOf(*banner).center(), rectOf(*tip->TipStartPos).center()), 0.0f, 0.5f) << "back on the start mark";
  // y runs upwards, so a lower edge at or beyond the screen height means no part of the banner
  // shows.
  EXPECT_GE(rectOf(*banner).yMin(), screen.y) << "above the screen";
}

TEST_F(ScreensTest, ATipWithNoBannerDoesNothing) {
  // Guards the premise: an overlay surviving from an earlier test would make this one meaningless.
  ASSERT_EQ(UITip::instance.Get(), nullptr);
  UITip::Show("nobody listens");
  // Gives a task wrongly started by Show some frames to run in.
  Frames(3);
}
