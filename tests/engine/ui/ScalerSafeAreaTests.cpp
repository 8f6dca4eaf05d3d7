// The canvas scale factor and the safe-area fit, including the truncated canvas size.
#include <gtest/gtest.h>

#include "UiTestFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"

namespace engine::ui::test {
namespace {

TEST(CanvasScaler, UnitsPerPixelBlendsTheTwoRatiosLinearly) {
  struct Case {
    Vec2 screen, reference;
    float match, k;
  } cases[] = {
      {{2400, 1080}, {1920, 1080}, 1.0f, 1.0f},              // height only
      {{2340, 1080}, {1920, 1080}, 0.0f, 1920.0f / 2340.0f},  // width only
      {{1280, 720}, {1920, 1080}, 0.5f, 1.5f},               // both ratios equal
      {{1000, 1000}, {2000, 500}, 0.5f, 0.5f * 0.5f + 0.5f * 2.0f},  // linear, not logarithmic
      {{0, 720}, {1920, 1080}, 0.5f, 0.0f},                  // no screen yet
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(CanvasScaler::UnitsPerPixel(c.screen, c.reference, c.match), c.k, 1e-6f)
        << c.screen.x << "x" << c.screen.y << " m " << c.match;
  }
}

TEST(SafeArea, FitTable) {
  struct Case {
    Vec2 screen;
    UiRect safe;
    float match;
    Vec2 canvas, offsetMin, offsetMax;
  } cases[] = {
      // Match height on a wide screen: one unit per pixel, offsets are the safe area's pixels.
      {{2400, 1080}, {{0, 0}, {2400, 1080}}, 1.0f, {2400, 1080}, {0, 0}, {0, 0}},
      {{2400, 1080}, {{100, 20}, {2200, 1040}}, 1.0f, {2400, 1080}, {100, 20}, {-100, -20}},
      // Match width: 886.15 units high, truncated to 886, leaving 0.15 above zero at the top.
      {{2340, 1080}, {{80, 0}, {2180, 1080}}, 0.0f, {1920, 886}, {65.641f, 0}, {-65.641f, 0.1538f}},
  };
  for (const Case& c : cases) {
    const SafeAreaFit fit = FitSafeArea(c.screen, c.safe, Vec2(1920, 1080), c.match);
    EXPECT_EQ(fit.canvasSize, c.canvas);
    EXPECT_NEAR(fit.offsetMin.x, c.offsetMin.x, 1e-3f);
    EXPECT_NEAR(fit.offsetMin.y, c.offsetMin.y, 1e-3f);
    EXPECT_NEAR(fit.offsetMax.x, c.offsetMax.x, 1e-3f);
    EXPECT_NEAR(fit.offsetMax.y, c.offsetMax.y, 1e-3f);
    EXPECT_EQ(fit.anchorMin, Vec2(0.0f));
    EXPECT_EQ(fit.anchorMax, Vec2(1.0f));
  }
}

class ScaledCanvas : public UiTest {};

TEST_F(ScaledCanvas, CanvasCoversTheScreenAndAFittedRectLandsOnTheSafeArea) {
  UiService::Get().SetScreenSize(Vec2(2340, 1080));
  UiService::Get().SetSafeArea(UiRect{{80, 0}, {2180, 1080}});
  Object& root = Place(R"({"name": "Root", "components": [{"type": "Canvas"},
      {"type": "CanvasScaler", "referenceResolution": [1920, 1080], "matchWidthOrHeight": 0}],
      "children": [{"name": "Safe", "components": [{"type": "RectTransform"}]}]})");
  Canvas& canvas = *root.GetComponent<Canvas>();
  EXPECT_NEAR(canvas.scaleFactor(), 2340.0f / 1920.0f, 1e-5f);
  EXPECT_NEAR(canvas.size().x, 1920.0f, 1e-3f);
  EXPECT_NEAR(canvas.size().y, 886.154f, 1e-3f);

  auto& scaler = *root.GetComponent<CanvasScaler>();
  RectTransform& safe = *root.FindPath("Safe")->GetComponent<RectTransform>();
  ApplySafeAreaFit(safe, FitSafeArea(UiService::Get().ScreenSize(), UiService::Get().SafeArea(),
                                     scaler.referenceResolution, scaler.matchWidthOrHeight));
  const UiRect onScreen = safe.WorldRect();
  EXPECT_NEAR(onScreen.xMin(), 80.0f, 0.01f);
  EXPECT_NEAR(onScreen.xMax(), 2260.0f, 0.01f);
  EXPECT_NEAR(onScreen.yMin(), 0.0f, 0.01f);
  // The fit measures the top from the truncated height (886), the canvas is 886.15 units
  // high: the top lands 0.15 units (0.19 pixels) above the screen's edge.
  EXPECT_NEAR(onScreen.yMax(), 1080.0f + 0.1538f * 1.21875f, 0.01f);
}

TEST_F(ScaledCanvas, SafeAreaDefaultsToTheWholeScreen) {
  UiService::Get().SetScreenSize(Vec2(800, 600));
  EXPECT_EQ(UiService::Get().SafeArea(), (UiRect{{0, 0}, {800, 600}}));
  UiService::Get().SetSafeArea(UiRect{{0, 40}, {800, 520}});
  EXPECT_EQ(UiService::Get().SafeArea(), (UiRect{{0, 40}, {800, 520}}));
  UiService::Get().SetSafeArea(std::nullopt);
  EXPECT_EQ(UiService::Get().SafeArea().size, Vec2(800, 600));
}

}  // namespace
}  // namespace engine::ui::test
