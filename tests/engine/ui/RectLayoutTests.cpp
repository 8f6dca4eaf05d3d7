// Rectangles placed by anchors, pivot, anchored position and size; the Transform following
// the layout; direct Transform moves taken into the layout.
#include <gtest/gtest.h>

#include "UiTestFixture.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui::test {
namespace {

// Places rectangles from small JSON trees and compares WorldRect() with corners worked out by hand
// in screen pixels. Build() gives the common setting, a canvas of one unit per pixel holding a
// centred 400 x 200 parent P, and ExpectRect() compares the corners. The tests then change layout
// fields or the Transform and read the result again, mostly without running a frame. A move made
// on the Transform itself is different: it reaches the anchored position only when a frame runs.
class RectLayout : public UiTest {
 protected:
  // A 400 x 200 parent centred on the 1280 x 720 screen: x 440..840, y 260..460.
  Object& Build(const std::string& child) {
    // The child text goes into the array unchanged, so it must be a complete JSON object.
    // kPixelCanvas supplies the canvas's whole "components" member, and its scale of 1 lets the
    // tests compare layout units directly with screen pixels.
    return Place(std::string(R"({"name": "Canvas", )") + kPixelCanvas + R"(, "children": [
        {"name": "P", "components": [{"type": "RectTransform", "sizeDelta": [400, 200]}],
         "children": [)" + child + "]}]}");
  }
  // Takes two opposite corners, whereas a UiRect is written as lower corner and size: {{590, 335},
  // {100, 50}} is checked as 590, 335, 640 + 50, 385. A failure is reported at a line in here, so
  // a caller that loops needs a SCOPED_TRACE to show which case broke.
  static void ExpectRect(const UiRect& r, float x0, float y0, float x1, float y1) {
    EXPECT_NEAR(r.xMin(), x0, 1e-3f);
    EXPECT_NEAR(r.yMin(), y0, 1e-3f);
    EXPECT_NEAR(r.xMax(), x1, 1e-3f);
    EXPECT_NEAR(r.yMax(), y1, 1e-3f);
  }
};

// The size is the span between the anchors plus sizeDelta, and the pivot is placed at
// anchoredPosition from the anchors. In the last case the anchors span x 540..740 and y 260..360,
// so the size is 200 + 10 by 100 + 0, and the lower-left pivot lands 5 units in from (540, 260),
// at (545, 265). Cases that leave out anchors or pivot rely on the default of 0.5.
TEST_F(RectLayout, AnchorPivotAndSizeTable) {
  struct Case {
    const char* what;
    const char* rt;
    UiRect world;  // on screen
  } cases[] = {
      {"centred", R"("anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": [100, 50])", {{590, 335}, {100, 50}}},
      {"lower-left corner", R"("anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "anchoredPosition": [10, 20], "sizeDelta": [100, 50])",
       {{450, 280}, {100, 50}}},
      {"stretched with margins", R"("anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-20, -40])", {{450, 280}, {380, 160}}},
      {"upper-right inset", R"("anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1], "anchoredPosition": [-5, -5], "sizeDelta": [50, 50])",
       {{785, 405}, {50, 50}}},
      {"top bar", R"("anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 30])", {{440, 430}, {400, 30}}},
      {"pivot at the top-left", R"("pivot": [0, 1], "sizeDelta": [100, 50])", {{640, 310}, {100, 50}}},
      {"anchors apart, pivot off centre", R"("anchorMin": [0.25, 0], "anchorMax": [0.75, 0.5], "pivot": [0, 0], "anchoredPosition": [5, 5], "sizeDelta": [10, 0])",
       {{545, 265}, {210, 100}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Object& root = Build(std::string(R"({"name": "C", "components": [{"type": "RectTransform", )") + c.rt + "}]}");
    RectTransform& rt = *root.FindPath("P/C")->GetComponent<RectTransform>();
    const UiRect w = rt.WorldRect();
    ExpectRect(w, c.world.xMin(), c.world.yMin(), c.world.xMax(), c.world.yMax());
    EXPECT_NEAR(rt.size().x, c.world.width(), 1e-3f);
    EXPECT_NEAR(rt.size().y, c.world.height(), 1e-3f);
    // The local rectangle is measured from the pivot.
    EXPECT_NEAR(rt.rect().xMin(), -rt.pivot().x * c.world.width(), 1e-3f);
    // The Transform carries the pivot's place: its world position is the pivot on screen.
    const Vec3 pivot = rt.transform().position();
    // For the upper-right inset the pivot is (1, 1), so x is 785 + 50 = 835, which is the parent's
    // right edge at 840 less the 5 of the anchored position.
    EXPECT_NEAR(pivot.x, c.world.xMin() + rt.pivot().x * c.world.width(), 1e-3f);
    EXPECT_NEAR(pivot.y, c.world.yMin() + rt.pivot().y * c.world.height(), 1e-3f);
    // Each case places a whole canvas of its own, so it is removed before the next one is built.
    app.DestroyImmediate(root);
  }
}

TEST_F(RectLayout, OffsetsMoveOneCornerAndKeepTheOther) {
  Object& root = Build(R"({"name": "C", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}]})");
  RectTransform& rt = *root.FindPath("P/C")->GetComponent<RectTransform>();
  // With the anchors on the parent's corners, offsetMin is the distance of the lower-left corner
  // from (440, 260). The upper-right corner must stay at (840, 460), so the size shrinks to 390 x
  // 180.
  rt.SetOffsetMin(Vec2(10, 20));
  ExpectRect(rt.WorldRect(), 450, 280, 840, 460);
  // Offsets point right and up, so a negative offsetMax moves the upper-right corner inwards: 840
  // - 30 = 810 and 460 - 40 = 420.
  rt.SetOffsetMax(Vec2(-30, -40));
  ExpectRect(rt.WorldRect(), 450, 280, 810, 420);
  EXPECT_EQ(rt.offsetMin(), Vec2(10, 20));
  EXPECT_EQ(rt.offsetMax(), Vec2(-30, -40));
  // SetSize() takes the final size, not the sizeDelta. As the anchors already span 400 x 200, a
  // size of 100 x 100 needs a sizeDelta of (-300, -100).
  rt.SetSize(Vec2(100, 100));  // keeps the pivot where it is
  EXPECT_NEAR(rt.size().x, 100.0f, 1e-3f);
  EXPECT_NEAR(rt.size().y, 100.0f, 1e-3f);
}

// D sits in the lower-right corner of C, which is inset by 10 on each side of P, so D moves only
// if a change of P passes through C and through Plain, which has no rectangle of its own.
TEST_F(RectLayout, ParentChangesReachStretchedChildrenAtOnce) {
  Object& root = Build(R"({"name": "C", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-20, -20]}],
                          "children": [{"name": "Plain", "children": [{"name": "D", "components": [
                            {"type": "RectTransform", "anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0], "sizeDelta": [10, 10]}]}]}]})");
  RectTransform& parent = *root.FindPath("P")->GetComponent<RectTransform>();
  RectTransform& d = *root.FindPath("P/C/Plain/D")->GetComponent<RectTransform>();
  // An object without a rect transform lends its parent's rectangle to its children.
  ExpectRect(d.WorldRect(), 820, 270, 830, 280);
  // No frame runs before the next check. C becomes 580 x 280 with its lower-right corner at (930,
  // 220), and D follows it.
  parent.SetSizeDelta(Vec2(600, 300));  // x 340..940, y 210..510
  ExpectRect(d.WorldRect(), 920, 220, 930, 230);
}

TEST_F(RectLayout, TransformScaleAndRotationApplyAroundThePivot) {
  Object& root = Build(R"({"name": "C", "scale": [2, 2, 1], "components": [{"type": "RectTransform", "pivot": [0, 0], "sizeDelta": [100, 50]}]})");
  RectTransform& rt = *root.FindPath("P/C")->GetComponent<RectTransform>();
  // The pivot is the lower-left corner and stays at the parent's centre (640, 360), so doubling
  // the scale grows the rectangle only right and up, to 200 x 100 pixels.
  ExpectRect(rt.WorldRect(), 640, 360, 840, 460);
  rt.transform().SetLocalScale(Vec3(1.0f));
  // The turn maps local (x, y) to (-y, x) around the pivot: the width of 100 now runs upwards and
  // the height of 50 runs to the left, giving x 590..640.
  rt.transform().SetLocalEulerAngles(Vec3(0, 0, 90));  // a quarter turn anticlockwise on screen
  ExpectRect(rt.WorldRect(), 590, 360, 640, 460);
  // The point lies (-10, 10) from the pivot, and turning that back gives local (10, 10). The point
  // (650, 370) below turns back to (10, -10), which is under the lower edge.
  const auto local = rt.ScreenToLocal(Vec2(630, 370));
  ASSERT_TRUE(local.has_value());
  EXPECT_NEAR(local->x, 10.0f, 1e-3f);
  EXPECT_NEAR(local->y, 10.0f, 1e-3f);
  EXPECT_TRUE(rt.ContainsScreenPoint(Vec2(630, 370)));
  EXPECT_FALSE(rt.ContainsScreenPoint(Vec2(650, 370)));
  // A scale of zero cannot be inverted, so there is no local point to return and the optional must
  // be empty.
  rt.transform().SetLocalScale(Vec3(0.0f));  // popped out to nothing
  EXPECT_FALSE(rt.ScreenToLocal(Vec2(630, 370)).has_value());
}

TEST_F(RectLayout, MovingTheTransformMovesTheRectangle) {
  Object& root = Build(R"({"name": "C", "components": [{"type": "RectTransform", "sizeDelta": [100, 50]}]})");
  RectTransform& rt = *root.FindPath("P/C")->GetComponent<RectTransform>();
  Frame();
  rt.transform().SetPosition(Vec3(700, 300, 0));
  Frame();  // the layout takes the move in
  // The pivot started at the centre (640, 360), so the move to (700, 300) reads as (60, -60).
  EXPECT_NEAR(rt.anchoredPosition().x, 60.0f, 1e-3f);
  EXPECT_NEAR(rt.anchoredPosition().y, -60.0f, 1e-3f);
  // A new size makes the layout place the Transform again from the anchored position. Had the move
  // not been stored there, this would return it to (640, 360).
  rt.SetSizeDelta(Vec2(20, 20));  // a later layout change does not put it back
  EXPECT_NEAR(rt.transform().position().x, 700.0f, 1e-3f);
  EXPECT_NEAR(rt.transform().position().y, 300.0f, 1e-3f);

  // A position tween, as a sliding banner uses, ends where it was sent.
  TweenSpec spec;
  spec.duration = 0.5f;
  TweenPosition(rt.transform(), Vec3(500, 600, 0), spec);
  // The frames must outlast the half second of the tween. It writes to the Transform, so the
  // rectangle arrives only if the layout keeps taking the moves in; with the centred pivot, the
  // rectangle's centre is the tween's target.
  Frame(40);
  const UiRect w = rt.WorldRect();
  EXPECT_NEAR(w.center().x, 500.0f, 1e-2f);
  EXPECT_NEAR(w.center().y, 600.0f, 1e-2f);
}

TEST_F(RectLayout, ScaledCanvasMapsUnitsToPixels) {
  Object& root = Place(R"({"name": "Canvas", "components": [{"type": "Canvas"},
      {"type": "CanvasScaler", "referenceResolution": [640, 360], "matchWidthOrHeight": 0.5}],
      "children": [{"name": "C", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
        "pivot": [0, 0], "anchoredPosition": [10, 10], "sizeDelta": [100, 50]}]}]})");
  RectTransform& rt = *root.FindPath("C")->GetComponent<RectTransform>();
  // Both screen ratios are 1280 / 640 = 720 / 360 = 2 pixels per unit, so the offset of 10 becomes
  // 20 and the size 100 x 50 becomes 200 x 100. The canvas itself still measures 640 x 360 units.
  ExpectRect(rt.WorldRect(), 20, 20, 220, 120);
  RectTransform& canvas = *root.GetComponent<RectTransform>();
  EXPECT_NEAR(canvas.size().x, 640.0f, 1e-3f);
  EXPECT_NEAR(canvas.size().y, 360.0f, 1e-3f);
}

TEST_F(RectLayout, CopiesKeepTheirLayout) {
  Object& root = Build(R"({"name": "C", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
                          "pivot": [0, 0], "anchoredPosition": [10, 20], "sizeDelta": [100, 50]}]})");
  // The copy goes under the same P, so its lower-left anchors meet the same corner: (440 + 10, 260
  // + 20) is (450, 280).
  Object& copy = Instantiate(*root.FindPath("P/C"), &root.FindPath("P")->transform());
  ExpectRect(copy.GetComponent<RectTransform>()->WorldRect(), 450, 280, 550, 330);
}

}  // namespace
}  // namespace engine::ui::test
