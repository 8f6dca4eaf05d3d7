// The frame-rate overlay on its test scene: the mean rate over each second of game time, shown
// in green from 30 frames a second and in red below, at the bottom of the screen from its middle.
#include <gtest/gtest.h>

#include "engine/core/TargetFrameRate.h"
#include "engine/graphics/RenderService.h"
#include "engine/ui/ImmediateGui.h"
#include "game/devtools/FPSTestMove.h"
#include "TestSceneFixture.h"

class FrameRateOverlayTest : public TestSceneTest {
 protected:
  void SetUp() override {
    TestSceneTest::SetUp();
    LoadTestScene("TestFPS");
  }
  const engine::ui::ImmediateGui::DrawnLabel* Label() {
    const auto& labels = engine::ui::ImmediateGui::Get().lastLabels();
    return labels.empty() ? nullptr : &labels.back();
  }
};

TEST_F(FrameRateOverlayTest, ShowsTheSecondsMeanRateGreenFromThirtyAndRedBelow) {
  const struct {
    int framesPerSecond;
    const char* text;
    engine::render::Color color;
  } cases[] = {
      {50, "50.00FPS", {0.0f, 1.0f, 0.0f, 1.0f}},
      {32, "32.00FPS", {0.0f, 1.0f, 0.0f, 1.0f}},  // 1/32 s is exact in binary, so the mean is too
      {20, "20.00FPS", {1.0f, 0.0f, 0.0f, 1.0f}},
  };
  Frames(1);
  FPSTestMove& overlay = Find<FPSTestMove>("FPSTestMove");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // A fresh second, run at a steady rate until the label is refreshed.
    overlay._timeLeft = overlay._updateInterval;
    overlay._accum = 0.0f;
    overlay._frames = 0;
    overlay.fpsFormat.clear();
    const float dt = 1.0f / static_cast<float>(c.framesPerSecond);
    int frames = 0;
    while (overlay.fpsFormat.empty() && frames < 2 * c.framesPerSecond) {
      app->RunFrame(dt);
      ++frames;
    }
    EXPECT_NEAR(frames, c.framesPerSecond, 1);
    const auto* label = Label();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, c.text);
    EXPECT_EQ(label->color, c.color);
    EXPECT_FLOAT_EQ(label->rect.x, 640.0f);
    EXPECT_FLOAT_EQ(label->rect.y, 690.0f);
    EXPECT_FLOAT_EQ(label->rect.width, 800.0f);
    EXPECT_FLOAT_EQ(label->rect.height, 800.0f);
  }
  EXPECT_EQ(engine::TargetFrameRate::Get(), 200);
  engine::TargetFrameRate::Set(-1);
  EXPECT_FALSE(engine::RenderService::Get().lastDrawList().quads.empty()) << "the label's glyphs are drawn";
}

TEST_F(FrameRateOverlayTest, AveragesThePerFrameRatesAndSkipsPausedFrames) {
  FPSTestMove& overlay = Find<FPSTestMove>("FPSTestMove");
  Frames(1);
  // Half a second at 100 frames a second and half at 25: the mean of the per-frame rates
  // (100 x 50 + 25 x 12.5) / 62.5 frames, not 62.5 frames over the second.
  overlay._timeLeft = 1.0f;
  overlay._accum = 0.0f;
  overlay._frames = 0;
  for (int i = 0; i < 50; ++i) overlay.Tick(0.01f, 1.0f);
  overlay.Tick(0.0f, 1.0f);  // paused: counts nothing
  for (int i = 0; i < 12; ++i) overlay.Tick(0.04f, 1.0f);
  EXPECT_EQ(overlay._frames, 62) << "0.98 s so far";
  overlay.Tick(0.04f, 1.0f);
  EXPECT_EQ(overlay._frames, 0) << "the second is over";
  EXPECT_NEAR(overlay.fps, (100.0f * 50 + 25.0f * 13) / 63.0f, 0.01f);
  EXPECT_EQ(FPSTestMove::Format(59.8712f), "59.87FPS");
}
