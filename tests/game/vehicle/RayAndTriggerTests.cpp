// What the exam judge needs from the car: downward rays from the mounted model's ray start
// points that see triggers, pass the car itself by and tilt with it, and trigger callbacks on the
// car's root (one enter, stays, one exit as the car drives through a zone).
#include <optional>

#include "engine/physicsscene/Physics.h"
#include "tests/game/vehicle/VehicleFixture.h"

namespace vehicletest {
namespace {

using engine::Vec3;

// The judge's ray: from a start point along its own down axis, unbounded, default layers,
// triggers included.
std::optional<engine::RaycastHit> JudgeRay(const engine::Object& point) {
  return engine::Physics::Raycast(point.transform().position(), -point.transform().up());
}

using Rays = LaunchedCar;

TEST_F(Rays, FromTheModelsPointsTheySeeTriggersAndPassTheCarBy) {
  ASSERT_EQ(model().rayStartPos.size(), 4u);
  // A thin trigger marking under the front of the car only.
  engine::Object& marking = app().CreateObject("Target");
  marking.SetTag("BPQB");
  marking.transform().SetPosition({0.0f, 0.02f, 2.6f});
  auto& box = marking.AddComponent<engine::BoxCollider>();
  box.size = {4.0f, 0.04f, 1.8f};
  box.isTrigger = true;
  rig->RunFrames(2);
  for (std::size_t i = 0; i < 4; ++i) {
    const engine::Object& point = *model().rayStartPos[i];
    const auto hit = JudgeRay(point);
    ASSERT_TRUE(hit.has_value()) << "ray " << i;
    EXPECT_NE(hit->rigidbody, &rig->body()) << "ray " << i << " hit the car";
    EXPECT_NE(hit->tag, "Player");
    if (i < 2) {
      EXPECT_EQ(hit->tag, "BPQB") << "the front rays land on the marking";
      EXPECT_TRUE(hit->isTrigger);
    } else {
      EXPECT_EQ(hit->tag, "Ground");
    }
    EXPECT_GT(point.transform().position().y, 0.1f) << "the points sit under the floor, above the road";
  }
  // The car is right above the points: a ray upwards meets it.
  const auto up = engine::Physics::Raycast(model().rayStartPos[0]->transform().position(), engine::kUp);
  ASSERT_TRUE(up.has_value());
  EXPECT_EQ(up->rigidbody, &rig->body());
  EXPECT_EQ(up->tag, "Player");
}

using RaysOnASlope = VehicleTest;

TEST_F(RaysOnASlope, TiltWithTheCar) {
  rig->Boot();
  rig->Ground();
  rig->TenPercentRamp(0.0f, 40.0f);
  rig->Launch({0.0f, 2.02f, 20.0f}, engine::EulerToQuat({-kTenPercentDegrees, 0.0f, 0.0f}));
  rig->Brake(true);
  rig->RunSeconds(1.0);
  for (const auto& handle : model().rayStartPos) {
    const engine::Object& point = *handle;
    const Vec3 down = -point.transform().up();
    EXPECT_NEAR(glm::degrees(std::acos(glm::dot(down, -engine::kUp))), kTenPercentDegrees, 0.3f);
    const auto hit = JudgeRay(point);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider->name(), "Hill");
    EXPECT_NEAR(glm::dot(hit->normal, -down), 1.0f, 1e-3f) << "square to the slope, as the car stands";
  }
}

using Zones = LaunchedCar;

TEST_F(Zones, DrivingThroughOneReportsOneEnterStaysAndOneExit) {
  auto& log = car().object().AddComponent<CallbackLog>();
  engine::Object& zone = app().CreateObject("Zone");
  zone.SetTag("In");
  zone.transform().SetPosition({0.0f, 1.0f, 15.0f});
  auto& box = zone.AddComponent<engine::BoxCollider>();
  box.size = {6.0f, 2.0f, 3.0f};
  box.isTrigger = true;
  rig->gears().ChangeGear(Enums::GearCar::two);
  rig->Throttle(1.0f);
  ASSERT_TRUE(rig->RunUntil([&] { return car().transform().position().z > 25.0f; }, 15.0));
  rig->RunFrames(5);
  EXPECT_EQ(log.Count("enter Zone"), 1);
  EXPECT_EQ(log.Count("exit Zone"), 1);
  EXPECT_GE(log.Count("stay Zone"), 3);
  ASSERT_FALSE(log.lines.empty());
  EXPECT_EQ(log.lines.front(), "enter Zone");
  EXPECT_EQ(log.lines.back(), "exit Zone");
}

}  // namespace
}  // namespace vehicletest
