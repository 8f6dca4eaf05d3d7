/*
 * Checks small UI helpers one at a time: a click listener, a button that shrinks while pressed,
 * pop-in and pop-out scaling, and fitting to a safe area. Apart from the last, the tests set
 * something going, step the runtime a chosen number of frames of 1/60 s, and read the transform at
 * that moment. The frame counts therefore depend on the length of each animation.
 */
#include <functional>

#include "ScreensFixture.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/SafeArea.h"
#include "game/screens/Button_Scale.h"
#include "game/core/EventTriggerListener.h"
#include "game/core/UIAnimationHelper.h"

TEST_F(ScreensTest, ListenerGetReusesTheListenerAndItsHandlers) {
  engine::Object& o = app->CreateObject("o");
  EventTriggerListener& a = EventTriggerListener::Get(o);
  int clicks = 0;
  // Set through the first reference and fired through the second, so a Get that made a new
  // listener or cleared the handlers would leave the count at 0.
  a.onClick = [&](engine::ui::PointerEventData&) { ++clicks; };
  EventTriggerListener& b = EventTriggerListener::Get(o);
  EXPECT_EQ(&a, &b);
  EXPECT_EQ(o.GetComponents<EventTriggerListener>().size(), 1u);
  engine::ui::PointerEventData e;
  b.OnPointerClick(e);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ScreensTest, PressScaleButtonShrinksAndAnEarlyReleaseGrowsFromTheSmallScale) {
  engine::Object& canvas = Place(R"({"name":"C","components":[{"type":"Canvas"},{"type":"CanvasScaler","uiScaleMode":"ConstantPixelSize"}],
    "children":[{"name":"Btn","components":[{"type":"RectTransform","sizeDelta":[200,100]},{"type":"Image"},{"type":"Button_Scale"}]}]})");
  engine::Object& btn = *canvas.FindPath("Btn");
  Frames(1);
  script.PointerDown(0, In({640, 360}));
  Frames(3);  // 0.05 s of the 0.2 s shrink
  const float mid = btn.transform().localScale().x;
  EXPECT_LT(mid, 1.0f);
  EXPECT_GT(mid, Button_Scale::smallScale);
  script.PointerUp(0, In({640, 360}));
  Frames(1);
  // The 0.02 leaves room for the one frame of growth already run.
  EXPECT_NEAR(btn.transform().localScale().x, Button_Scale::smallScale, 0.02f) << "the grow starts from 0.9 at once";
  Frames(20);
  EXPECT_FLOAT_EQ(btn.transform().localScale().x, 1.0f);
}

TEST_F(ScreensTest, PopInOvershootsAndPopOutEndsAtFullSize) {
  engine::Object& popup = app->CreateObject("popup");
  bool shown = false, hidden = false;
  UIAnimationHelper::UIScaleAnimation_Show(popup.transform(), [&] { shown = true; });
  EXPECT_FLOAT_EQ(popup.transform().localScale().x, 0.1f) << "starts from 0.1, never 0";
  float peak = 0.0f;
  for (int i = 0; i < 15; ++i) {
    Frames(1);
    // Sampled every frame, as the scale is back at 1 by the time the loop ends.
    peak = std::max(peak, popup.transform().localScale().x);
  }
  EXPECT_TRUE(shown);
  EXPECT_GT(peak, 1.0f);
  EXPECT_FLOAT_EQ(popup.transform().localScale().x, 1.0f);

  UIAnimationHelper::UIScaleAnimation_Hide(popup.transform(), [&] { hidden = true; });
  // About 0.08 s, so the pop-out is still running when it is replaced.
  Frames(5);
  // A new pop-in replaces the running pop-out: the old one's ending never comes.
  UIAnimationHelper::UIScaleAnimation_Show(popup.transform());
  Frames(20);
  EXPECT_FALSE(hidden);
  UIAnimationHelper::UIScaleAnimation_Hide(popup.transform(), [&] { hidden = true; });
  Frames(20);
  EXPECT_TRUE(hidden);
  EXPECT_FLOAT_EQ(popup.transform().localScale().x, 1.0f);
}

// The scale animations replace only an earlier scale animation: a slide of the same object runs
// on to its end.
TEST_F(ScreensTest, ScaleAnimationsLeaveASlideOfTheSameObjectRunning) {
  struct Case {
    const char* name;
    std::function<void(engine::Object&)> start;
  };
  engine::ui::PointerEventData press;
  const Case cases[] = {
      {"pop-in", [](engine::Object& o) { UIAnimationHelper::UIScaleAnimation_Show(o.transform()); }},
      {"pop-out", [](engine::Object& o) { UIAnimationHelper::UIScaleAnimation_Hide(o.transform()); }},
      {"press", [&](engine::Object& o) { o.AddComponent<Button_Scale>().OnDown(press); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Object& o = app->CreateObject(c.name);
    bool slid = false;
    // The slide needs 30 frames and the scaling starts after 6. The 40 that follow pass its end,
    // so a scale animation that stopped every tween of the object would leave slid false and x
    // short of 300.
    engine::TweenLocalPosition(o.transform(), {300.0f, 0.0f, 0.0f}, {.duration = 0.5f, .onComplete = [&] { slid = true; }});
    Frames(6);
    c.start(o);
    Frames(40);
    EXPECT_TRUE(slid);
    EXPECT_FLOAT_EQ(o.transform().localPosition().x, 300.0f);
  }
}

TEST(SafeAreaFit, MatchHeightAndMatchWidthCases) {
  const auto tall = engine::ui::FitSafeArea({2400, 1080}, {{0, 0}, {2400, 1080}}, {1920, 1080}, 1.0f);
  EXPECT_FLOAT_EQ(tall.unitsPerPixel, 1.0f);
  EXPECT_EQ(tall.canvasSize, engine::Vec2(2400, 1080));
  // Matched by width, one pixel is 1920 / 2340 = 0.8205 units, so the 80 pixels free on each side
  // become 65.64.
  const auto wide = engine::ui::FitSafeArea({2340, 1080}, {{80, 0}, {2180, 1080}}, {1920, 1080}, 0.0f);
  EXPECT_NEAR(wide.unitsPerPixel, 1920.0f / 2340.0f, 1e-5f);
  // 1080 pixels give 886.15 units and the canvas is rounded to 886, which leaves the 0.15 in
  // offsetMax.y.
  EXPECT_EQ(wide.canvasSize, engine::Vec2(1920, 886));
  EXPECT_NEAR(wide.offsetMin.x, 65.64f, 0.01f);
  EXPECT_NEAR(wide.offsetMax.x, -65.64f, 0.01f);
  EXPECT_NEAR(wide.offsetMax.y, 0.15f, 0.01f);
}
