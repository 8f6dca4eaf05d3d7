/*
 * Plays tweens on an App's objects frame by frame and checks their easing, completion and removal.
 * TweenManager tracks the running tweens; one leaves it by finishing, by being killed, or when its
 * target object is destroyed.
 */
#include <gtest/gtest.h>

#include "engine/core/App.h"
#include "engine/tween/Tweens.h"

using namespace engine;

TEST(Tweens, EasesHitTheirEnds) {
  for (Ease e : {Ease::Linear, Ease::OutQuad, Ease::OutBack, Ease::InCubic}) {
    EXPECT_NEAR(Evaluate(e, 0.0f), 0.0f, 1e-6f);
    EXPECT_NEAR(Evaluate(e, 1.0f), 1.0f, 1e-6f);
  }
  EXPECT_GT(Evaluate(Ease::OutBack, 0.8f), 1.0f) << "out-back overshoots";
  // Out-quad is 1 - (1 - t)^2, so t = 0.5 gives 1 - 0.25 = 0.75.
  EXPECT_NEAR(Evaluate(Ease::OutQuad, 0.5f), 0.75f, 1e-6f);
}

TEST(Tweens, ScaleTweenCompletesOnceAndDiesWithItsTarget) {
  App app;
  Object& o = app.CreateObject("o");
  int completions = 0;
  TweenLocalScale(o.transform(), Vec3(2.0f), {.duration = 0.1f, .ease = Ease::Linear, .onComplete = [&] { ++completions; }});
  // 0.1 s is about 6 frames of 1/60 s; the frames after that would show a second completion.
  app.RunFrames(10);
  EXPECT_FLOAT_EQ(o.transform().localScale().x, 2.0f);
  EXPECT_EQ(completions, 1);

  Object& doomed = app.CreateObject("doomed");
  TweenLocalScale(doomed.transform(), Vec3(3.0f), {.duration = 1.0f});
  app.RunFrame();
  app.Destroy(doomed);
  app.RunFrames(3);
  EXPECT_EQ(TweenManager::Get().Count(), 0u);
}

TEST(Tweens, KillStopsWithoutCompletingAndTextRevealsWholeCharacters) {
  App app;
  Object& o = app.CreateObject("o");
  bool done = false;
  const TweenId id = TweenFloat(o, 0, 1, [](float) {}, {.duration = 1.0f, .onComplete = [&] { done = true; }});
  app.RunFrame();
  EXPECT_TRUE(TweenManager::Get().Kill(id));
  // 100 frames are about 1.67 s, past the tween's 1 s end, so a tween still alive would have
  // completed.
  app.RunFrames(100);
  EXPECT_FALSE(done);

  std::vector<std::string> seen;
  TweenText(o, "网络a", [&](const std::string& s) { seen.push_back(s); }, {.duration = 0.05f, .ease = Ease::Linear});
  app.RunFrames(5);
  // Each of the two Chinese characters takes three bytes in UTF-8, so a cut between bytes would
  // give a string outside this set.
  for (const auto& s : seen) EXPECT_TRUE(s.empty() || s == "网" || s == "网络" || s == "网络a") << s;
  EXPECT_EQ(seen.back(), "网络a");
}

// A transform's tweens are killed channel by channel: stopping its scale leaves its slide and
// its turn running, and killing the whole key stops all of them.
TEST(Tweens, KillingOneChannelOfATransformLeavesTheOthers) {
  App app;
  Object& o = app.CreateObject("o");
  Transform& t = o.transform();
  const TweenId slide = TweenLocalPosition(t, Vec3(4.0f, 0.0f, 0.0f), {.duration = 1.0f});
  const TweenId turn = TweenLocalRotation(t, EulerToQuat({0.0f, 90.0f, 0.0f}), {.duration = 1.0f});
  const TweenId grow = TweenLocalScale(t, Vec3(2.0f), {.duration = 1.0f});
  app.RunFrame();
  EXPECT_EQ(TweenManager::Get().KillByKey(&t, TweenChannel::Scale), 1);
  EXPECT_FALSE(TweenManager::Get().IsRunning(grow));
  EXPECT_TRUE(TweenManager::Get().IsRunning(slide));
  EXPECT_TRUE(TweenManager::Get().IsRunning(turn));
  // Two, not three: the scale tween under the same key is already gone.
  EXPECT_EQ(TweenManager::Get().KillByKey(&t), 2);
  EXPECT_FALSE(TweenManager::Get().IsRunning(slide));
}
