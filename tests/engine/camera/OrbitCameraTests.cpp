#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/OrbitCamera.h"
#include "engine/camera/RigMath.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/App.h"

using namespace engine;

namespace {

void ExpectNear(const Vec3& a, const Vec3& b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

// A car to circle and an orbit camera on it, with distinct rings so each one shows.
struct OrbitFixture : ::testing::Test {
  App app;
  Object& car = app.CreateObject("Car");
  Object& cameraObject = app.CreateObject("playerOrbitCamera_Third");
  OrbitCamera& orbit = cameraObject.AddComponent<OrbitCamera>();

  OrbitFixture() {
    car.transform().SetPosition({5, 1, -2});
    orbit.follow = &car;
    orbit.orbits = {{{6, 2}, {3, 5}, {1, 3}}};  // top, middle, bottom
    orbit.m_YAxis.Value = 0.5f;                 // middle ring: height 3, radius 5
  }
  void SetCarYaw(float degrees) { car.transform().SetEulerAngles({0, degrees, 0}); }
  Vec3 Offset() const { return cameraObject.transform().position() - car.transform().position(); }
  // Where a camera at this world heading on the middle ring stands, seen from the car.
  static Vec3 MiddleRingOffset(float worldHeading) { return HeadingRotation(worldHeading) * Vec3(0, 3, -5); }
};

}  // namespace

TEST_F(OrbitFixture, HeadingWrapsWithinPlusMinus180AndTheVerticalAxisHoldsItsRange) {
  struct Case {
    float set, wrapped;
  };
  const Case cases[] = {{0, 0},       {179, 179},   {180, 180},   {181, -179}, {-180, 180},      {-181, 179},
                        {270, -90},   {360, 0},     {540, 180},   {-540, 180}, {725, 5},         {-725, -5},
                        {359.9995f, -0.0005f}};  // eased towards 360, the heading arrives at 0
  for (const Case& c : cases) {
    orbit.m_XAxis.Value = c.set;
    app.RunFrame();
    EXPECT_NEAR(orbit.m_XAxis.Value, c.wrapped, 1e-3f) << "set " << c.set;
  }
  const float verticals[][2] = {{-0.3f, 0.0f}, {0.4f, 0.4f}, {1.7f, 1.0f}};
  for (const auto& v : verticals) {
    orbit.m_YAxis.Value = v[0];
    app.RunFrame();
    EXPECT_FLOAT_EQ(orbit.m_YAxis.Value, v[1]);
  }
  CameraAxis limited{0.0f, -30.0f, 60.0f, false};
  EXPECT_FLOAT_EQ(limited.Normalized(75.0f), 60.0f);
  EXPECT_FLOAT_EQ(limited.Normalized(-31.0f), -30.0f);
}

TEST_F(OrbitFixture, VerticalAxisMovesAcrossTheThreeRingsAndTheCameraAimsAtItsTarget) {
  struct Case {
    float y, height, radius;
  };
  const Case cases[] = {{0.0f, 1, 3}, {0.25f, 2, 4}, {0.5f, 3, 5}, {0.75f, 4.5f, 3.5f}, {1.0f, 6, 2}};
  for (const Case& c : cases) {
    orbit.m_YAxis.Value = c.y;
    app.RunFrame();
    const Vec3 d = Offset();
    EXPECT_NEAR(d.y, c.height, 1e-4f) << "y " << c.y;
    EXPECT_NEAR(std::hypot(d.x, d.z), c.radius, 1e-4f) << "y " << c.y;
    ExpectNear(cameraObject.transform().forward(), glm::normalize(-d), 1e-4f);
    ExpectNear(orbit.State().position, cameraObject.transform().position(), 1e-5f);
  }
  Object& lookAtPoint = app.CreateObject("lookatPOS");
  lookAtPoint.transform().SetPosition(car.transform().position() + Vec3(0, 1.5f, 2));
  orbit.lookAt = &lookAtPoint;
  app.RunFrame();
  ExpectNear(cameraObject.transform().forward(),
             glm::normalize(lookAtPoint.transform().position() - cameraObject.transform().position()), 1e-4f);
}

TEST_F(OrbitFixture, WorldBindingIgnoresTheTargetsTurnAndLockedBindingSwingsBehindIt) {
  Object& worldObject = app.CreateObject("world");
  OrbitCamera& world = worldObject.AddComponent<OrbitCamera>();
  world.follow = &car;
  world.orbits = orbit.orbits;
  world.m_YAxis.Value = 0.5f;
  world.SetBindingMode(BindingMode::WorldSpace);
  ASSERT_EQ(orbit.bindingMode(), BindingMode::LockToTargetWithWorldUp);

  for (float yaw : {0.0f, 90.0f, 180.0f, -90.0f, 30.0f}) {
    SetCarYaw(yaw);
    // Pitch and roll of the car do not tip the locked camera: only the heading counts.
    car.transform().SetRotation(car.transform().rotation() * EulerToQuat({10, 0, 5}));
    app.RunFrame();
    const Vec3 carPosition = car.transform().position();
    ExpectNear(worldObject.transform().position() - carPosition, MiddleRingOffset(0));
    ExpectNear(Offset(), MiddleRingOffset(yaw));
    EXPECT_NEAR(orbit.WorldHeading(), WrapAngle180(yaw), 1e-3f);
  }
  // A heading on the locked camera is counted from the car's heading.
  orbit.m_XAxis.Value = 90.0f;
  app.RunFrame();
  ExpectNear(Offset(), MiddleRingOffset(30.0f + 90.0f));
}

TEST_F(OrbitFixture, SwitchingTheBindingConvertsTheHeadingSoTheCameraStaysWhereItIs) {
  orbit.headingDamping = 0.5f;
  SetCarYaw(90);
  orbit.m_XAxis.Value = 30;
  app.RunFrames(120);  // damping settled
  const Vec3 before = cameraObject.transform().position();
  EXPECT_NEAR(orbit.WorldHeading(), 120.0f, 1e-2f);

  orbit.SetBindingMode(BindingMode::WorldSpace);
  EXPECT_NEAR(orbit.m_XAxis.Value, 120.0f, 1e-2f);
  app.RunFrame();
  ExpectNear(cameraObject.transform().position(), before, 1e-2f);

  orbit.SetBindingMode(BindingMode::LockToTargetWithWorldUp);
  EXPECT_NEAR(orbit.m_XAxis.Value, 30.0f, 1e-2f);
  app.RunFrame();
  ExpectNear(cameraObject.transform().position(), before, 1e-2f);

  // Mid-way through a damped turn the conversion counts from the heading the camera uses,
  // not from the car's, so nothing jumps there either.
  SetCarYaw(-150);
  app.RunFrames(5);
  const float heading = orbit.WorldHeading();
  const Vec3 midTurn = cameraObject.transform().position();
  orbit.SetBindingMode(BindingMode::WorldSpace);
  EXPECT_NEAR(orbit.WorldHeading(), heading, 1e-3f);
  app.RunFrame();
  ExpectNear(cameraObject.transform().position(), midTurn, 1e-3f);
  orbit.SetBindingMode(BindingMode::LockToTargetWithWorldUp);
  EXPECT_NEAR(orbit.WorldHeading(), heading, 1e-3f);
}

TEST_F(OrbitFixture, DragThenReleaseSwingsBackBehindTheCarTheShortWay) {
  // A drag turns the camera in world terms; the release re-binds it to the car, where the
  // heading eases to 0 by a share of what is left each frame.
  SetCarYaw(150);
  app.RunFrame();
  orbit.SetBindingMode(BindingMode::WorldSpace);
  orbit.m_XAxis.Value = 150;  // behind the car in world terms
  app.RunFrame();
  ExpectNear(Offset(), MiddleRingOffset(150));
  orbit.m_XAxis.Value += 60;  // dragged round past 180
  app.RunFrame();
  const Vec3 dragged = cameraObject.transform().position();
  orbit.SetBindingMode(BindingMode::LockToTargetWithWorldUp);
  EXPECT_NEAR(orbit.m_XAxis.Value, 60.0f, 1e-3f) << "within ±180, so the ease-back takes the short way";
  app.RunFrame();
  ExpectNear(cameraObject.transform().position(), dragged);
  float previous = orbit.m_XAxis.Value;
  for (int i = 0; i < 120 && std::fabs(orbit.m_XAxis.Value) > 0.001f; ++i) {
    const float target = orbit.m_XAxis.Value > 180 ? 360.0f : 0.0f;
    orbit.m_XAxis.Value += (target - orbit.m_XAxis.Value) * std::clamp(app.time().deltaTime * 10.0f, 0.0f, 1.0f);
    app.RunFrame();
    EXPECT_LE(orbit.m_XAxis.Value, previous);
    EXPECT_GE(orbit.m_XAxis.Value, 0.0f);
    previous = orbit.m_XAxis.Value;
  }
  ExpectNear(Offset(), MiddleRingOffset(150), 1e-2f);
}

TEST_F(OrbitFixture, ForcedPositionTakesTheHeadingThatPutsTheCameraThere) {
  SetCarYaw(90);
  app.RunFrame();
  orbit.ForceCameraPosition(car.transform().position() + Vec3(0, 3, -5), QuatIdentity());
  EXPECT_NEAR(orbit.m_XAxis.Value, -90.0f, 1e-3f);
  app.RunFrame();
  ExpectNear(Offset(), MiddleRingOffset(0));
}

TEST_F(OrbitFixture, DampingLagsThenConvergesAlikeAtAnyFrameRate) {
  orbit.positionDamping = 0.5f;
  app.RunFrame();
  const Vec3 start = cameraObject.transform().position();
  car.transform().Translate({10, 0, 0});
  app.RunFrame();
  const float moved = cameraObject.transform().position().x - start.x;
  EXPECT_GT(moved, 0.5f);
  EXPECT_LT(moved, 3.0f) << "the camera lags a moving target";
  app.RunFrames(29);  // half a second since the jump
  // The damping time is the time to close 99 % of the gap.
  EXPECT_NEAR(cameraObject.transform().position().x - start.x, 9.9f, 0.02f);

  // The same half second cut into frames half as long ends in the same place.
  orbit.InvalidateState();
  app.RunFrame();
  const Vec3 start2 = cameraObject.transform().position();
  car.transform().Translate({10, 0, 0});
  for (int i = 0; i < 60; ++i) app.RunFrame(1.0f / 120.0f);
  EXPECT_NEAR(cameraObject.transform().position().x - start2.x, 9.9f, 0.02f);
  app.RunSeconds(3.0);
  EXPECT_NEAR(cameraObject.transform().position().x - start2.x, 10.0f, 1e-3f);

  // Heading damping follows a turn through 180 the short way round.
  orbit.headingDamping = 0.4f;
  SetCarYaw(170);
  orbit.InvalidateState();
  app.RunFrame();
  SetCarYaw(-170);
  auto cameraHeading = [&] {
    const Vec3 d = Offset();
    return glm::degrees(std::atan2(-d.x, -d.z));
  };
  for (int i = 0; i < 30; ++i) {
    app.RunFrame();
    EXPECT_GE(std::fabs(cameraHeading()), 169.99f) << "frame " << i;
    if (i < 5) {
      EXPECT_GT(std::fabs(DeltaAngle(cameraHeading(), -170.0f)), 2.0f) << "the heading lags the car's turn";
    }
  }
  app.RunSeconds(2.0);
  EXPECT_NEAR(cameraHeading(), -170.0f, 1e-2f);

  // A camera switched on again starts at its targets: no swoop from where it was left.
  cameraObject.SetActive(false);
  car.transform().Translate({0, 0, 50});
  SetCarYaw(0);
  cameraObject.SetActive(true);
  app.RunFrame();
  ExpectNear(Offset(), MiddleRingOffset(0));
}

TEST_F(OrbitFixture, DestroyedTargetsLeaveTheCamerasHoldingTheirLastPose) {
  Object& brainObject = app.CreateObject("baseCamera");
  CameraBrain& brain = brainObject.AddComponent<CameraBrain>();
  Object& lookAtPoint = app.CreateObject("lookatPOS");
  lookAtPoint.transform().SetPosition({5, 2, 3});
  orbit.lookAt = &lookAtPoint;
  Object& plainObject = app.CreateObject("plain");
  VirtualCamera& plain = plainObject.AddComponent<VirtualCamera>();
  plain.follow = &car;
  plain.lookAt = &lookAtPoint;
  plain.followOffset = {0, 1, -2};
  plain.damping = 0.3f;
  plain.priority = 5;
  orbit.positionDamping = 0.3f;
  app.RunFrames(3);

  app.Destroy(lookAtPoint);
  app.RunFrames(2);  // destruction waits for the end of the frame
  ExpectNear(cameraObject.transform().forward(), glm::normalize(-Offset()), 1e-4f);  // aims at the car instead

  const Vec3 orbitPose = cameraObject.transform().position();
  const Vec3 plainPose = plainObject.transform().position();
  app.Destroy(car);
  app.RunFrames(3);
  orbit.m_XAxis.Value = 45;
  orbit.SetBindingMode(BindingMode::WorldSpace);
  orbit.ForceCameraPosition(orbitPose, cameraObject.transform().rotation());
  app.RunFrames(3);
  ExpectNear(cameraObject.transform().position(), orbitPose);
  ExpectNear(plainObject.transform().position(), plainPose);
  ExpectNear(brain.State().position, orbitPose);
  EXPECT_EQ(brain.ActiveVirtualCamera(), &orbit);
}

TEST_F(OrbitFixture, AnOrbitThatInheritsPositionStartsOnTheSideOfTheCameraItReplaces) {
  cameraObject.SetActive(false);
  orbit.inheritPosition = true;
  Object& brainObject = app.CreateObject("baseCamera");
  CameraBrain& brain = brainObject.AddComponent<CameraBrain>();
  brain.defaultBlend.time = 0.0f;
  Object& sideObject = app.CreateObject("side");
  sideObject.AddComponent<VirtualCamera>();
  sideObject.transform().SetPosition(car.transform().position() + Vec3(5, 3, 0));
  app.RunFrame();
  ASSERT_EQ(brain.ActiveVirtualCamera(), sideObject.GetComponent<VirtualCamera>());

  // Switched over the way the game switches views: everything off, then the new one on.
  sideObject.SetActive(false);
  cameraObject.SetActive(true);
  app.RunFrame();
  EXPECT_EQ(brain.ActiveVirtualCamera(), &orbit);
  EXPECT_NEAR(orbit.m_XAxis.Value, -90.0f, 1e-3f);
  ExpectNear(Offset(), MiddleRingOffset(-90));
  ExpectNear(brain.State().position, cameraObject.transform().position());
}
