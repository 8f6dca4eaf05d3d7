// The touch fly-through rig: the stick's knob held within its pad and the axis it gives, the
// rig flying along the axis and turning with a drag, its one camera, and the same through
// real pointers on the test scene's canvas.
#include <gtest/gtest.h>

#include "engine/graphics/CameraComponent.h"
#include "engine/ui/RectTransform.h"
#include "game/devtools/MobilePlayerMove.h"
#include "TestSceneFixture.h"

using engine::Vec2;
using engine::Vec3;

class FlyThroughTest : public TestSceneTest {
 protected:
  void SetUp() override {
    TestSceneTest::SetUp();
    // A camera of another rig, which the fly-through switches off.
    other = &app->CreateObject("OtherCamera").AddComponent<engine::CameraComponent>();
    LoadTestScene("TestMove");
    Frames(1);
    rig = &Find<MobilePlayerMove>("MobilePlayerMove");
  }
  // The pad's centre on the screen (pixels, y up) and its radius in screen pixels.
  Vec2 PadCentre() { return rig->bigCircle.Get()->rectTransform().WorldRect().center(); }
  float PadRadiusPixels() { return rig->bigCircle.Get()->rectTransform().WorldRect().width() / 2.0f; }
  Vec2 Knob() { return rig->smallCircle.Get()->rectTransform().anchoredPosition(); }

  engine::CameraComponent* other = nullptr;
  MobilePlayerMove* rig = nullptr;
};

TEST_F(FlyThroughTest, FindsItsPartsByNameAndLeavesOnlyItsOwnCamera) {
  ASSERT_TRUE(rig->canvas.Alive());
  ASSERT_TRUE(rig->targetTran.Alive());
  EXPECT_EQ(rig->targetTran.Get()->name(), "Player");
  ASSERT_TRUE(rig->TestMoveCamera.Alive());
  ASSERT_TRUE(rig->DragImg.Alive());
  EXPECT_FLOAT_EQ(rig->dragRadius, 150.0f) << "half the pad's width";
  EXPECT_EQ(Knob(), Vec2(0.0f));
  EXPECT_FALSE(other->object().activeSelf());
  EXPECT_TRUE(rig->TestMoveCamera.Get()->object().activeInHierarchy());
}

// Offsets in the pad's own units; the knob is cut to the rim in its own direction beyond it.
TEST_F(FlyThroughTest, TheKnobStaysWithinItsRadiusAndTheAxisIsItsShareOfIt) {
  const float r = rig->dragRadius;
  const struct {
    Vec2 offset;  // pointer offset from the pad's centre, in radii
    Vec2 knob;    // where the knob ends, in radii
  } cases[] = {
      {{0.3f, 0.4f}, {0.3f, 0.4f}},   // inside: the knob is under the pointer
      {{-0.5f, 0.0f}, {-0.5f, 0.0f}},
      {{2.0f, 0.0f}, {1.0f, 0.0f}},   // twice the radius: on the rim
      {{0.0f, -3.0f}, {0.0f, -1.0f}},
      {{1.2f, 1.6f}, {0.6f, 0.8f}},   // two radii along (3, 4): the rim in the same direction
  };
  const float pixelsPerUnit = PadRadiusPixels() / r;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "offset (" << c.offset.x << ", " << c.offset.y << ")");
    rig->DragKnob(PadCentre() + c.offset * r * pixelsPerUnit);
    EXPECT_NEAR(Knob().x, c.knob.x * r, 0.01f);
    EXPECT_NEAR(Knob().y, c.knob.y * r, 0.01f);
    EXPECT_NEAR(rig->InputAxis.x, c.knob.x, 1e-4f);
    EXPECT_NEAR(rig->InputAxis.y, c.knob.y, 1e-4f);
    EXPECT_LE(glm::length(rig->InputAxis), 1.0f + 1e-5f);
  }
  rig->ReleaseKnob();
  EXPECT_EQ(Knob(), Vec2(0.0f));
  EXPECT_EQ(rig->InputAxis, Vec2(0.0f));
  EXPECT_EQ(MobilePlayerMove::ClampToRadius(Vec2(0.0f), 150.0f), Vec2(0.0f));
}

TEST_F(FlyThroughTest, FliesAlongItsOwnForwardAndRightAndTurnsWithADrag) {
  engine::Transform& player = rig->targetTran.Get()->transform();
  player.SetPositionAndRotation(Vec3(0.0f, 1.7f, 0.0f), engine::EulerToQuat(Vec3(0.0f, 90.0f, 0.0f)));  // facing +x
  rig->InputAxis = Vec2(0.0f, 0.5f);
  rig->Fly(1.0f);
  EXPECT_NEAR(player.position().x, 4.0f, 1e-4f) << "half the stick forward at 8 m/s for a second";
  EXPECT_NEAR(player.position().z, 0.0f, 1e-4f);
  rig->InputAxis = Vec2(1.0f, 0.0f);
  rig->Fly(0.5f);
  EXPECT_NEAR(player.position().z, -4.0f, 1e-4f) << "right of +x is -z";
  rig->InputAxis = Vec2(0.0f);
  rig->Fly(1.0f);
  EXPECT_NEAR(player.position().z, -4.0f, 1e-4f);

  // 30 pixels right and 20 up in a 0.1 s frame at 10: 30 degrees more heading, 20 degrees of pitch up.
  rig->PressLook(Vec2(600.0f, 300.0f));
  rig->DragLook(Vec2(630.0f, 320.0f), 0.1f);
  const Vec3 e = player.eulerAngles();
  EXPECT_NEAR(e.y, 120.0f, 1e-3f);
  EXPECT_NEAR(e.x, 340.0f, 1e-3f);
  EXPECT_EQ(rig->firstPoint, Vec2(630.0f, 320.0f)) << "the next drag counts from here";
}

TEST_F(FlyThroughTest, RealPointersWorkTheStickAndTheTurningArea) {
  const Vec2 centre = PadCentre();
  const float radius = PadRadiusPixels();
  script.Drag(1, In(centre), In(centre + Vec2(2.0f * radius, 0.0f)), 8);
  // Held at the far end: the knob on the rim, a full stick to the right.
  Frames(9);
  EXPECT_NEAR(rig->InputAxis.x, 1.0f, 1e-4f);
  EXPECT_NEAR(glm::length(Knob()), rig->dragRadius, 0.01f);
  Frames(2);
  EXPECT_EQ(rig->InputAxis, Vec2(0.0f)) << "released";
  EXPECT_EQ(Knob(), Vec2(0.0f));

  const float heading = rig->targetTran.Get()->transform().eulerAngles().y;
  script.Drag(2, In(Vec2(900.0f, 400.0f)), In(Vec2(1000.0f, 400.0f)), 5);
  Frames(8);
  EXPECT_GT(rig->targetTran.Get()->transform().eulerAngles().y, heading + 1.0f) << "a drag to the right turns right";
  EXPECT_EQ(rig->InputAxis, Vec2(0.0f)) << "the turning area leaves the stick alone";
}
