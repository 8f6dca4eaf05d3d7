#include <gtest/gtest.h>

#include "engine/core/App.h"

using namespace engine;

namespace {
void ExpectNear(const Vec3& a, const Vec3& b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}
}  // namespace

TEST(Transform, PositiveYawTurnsRightAndEulerRoundTrips) {
  ExpectNear(EulerToQuat({0, 90, 0}) * kForward, kRight);
  ExpectNear(EulerToQuat({0, 180, 0}) * kForward, {0, 0, -1});
  ExpectNear(EulerToQuat({90, 0, 0}) * kForward, {0, -1, 0});  // positive pitch looks down
  const Vec3 cases[] = {{10, 20, 30}, {350, 5, 0}, {0, 270, 45}, {32.8f, 0, 0}};
  for (const Vec3& e : cases) {
    const Quat q = EulerToQuat(e);
    const Quat back = EulerToQuat(QuatToEuler(q));
    EXPECT_NEAR(std::abs(glm::dot(q, back)), 1.0f, 1e-5f) << e.x << "," << e.y << "," << e.z;
  }
  EXPECT_FLOAT_EQ(WrapAngle180(190.0f), -170.0f);
  EXPECT_FLOAT_EQ(WrapAngle180(-180.0f), 180.0f);
}

TEST(Transform, WorldPoseThroughParentsAndReparentKeepsWorldPose) {
  App app;
  Object& parent = app.CreateObject("parent");
  Object& child = app.CreateObject("child");
  parent.transform().SetPosition({10, 0, 0});
  parent.transform().SetEulerAngles({0, 90, 0});
  child.transform().SetParent(&parent.transform(), false);
  child.transform().SetLocalPosition({0, 0, 1});
  ExpectNear(child.transform().position(), {11, 0, 0});
  ExpectNear(child.transform().forward(), kRight);
  child.transform().SetParent(nullptr, true);
  ExpectNear(child.transform().position(), {11, 0, 0});
  ExpectNear(child.transform().forward(), kRight);
  ExpectNear(parent.transform().InverseTransformPoint({11, 0, 0}), {0, 0, 1});
}
