// The box car on real Bullet: standing, braking, holding on a slope, climbing, reversing, steering.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/engine/physics/TestCar.h"

namespace engine::physics::test {
namespace {

// Tilts the ground and the cars alike, so a car given this rotation stands flush on the slope.
Quat Slope() { return EulerToQuat({-kSlopeDegrees, 0.0f, 0.0f}); }  // rises towards +z

TEST(RoadCar, IdleOnFlatGroundSettlesAtTheTargetPositionAndSleeps) {
  PhysicsWorld world;
  MakeGround(world);
  // Dropped from 0.36 above its resting height of -0.06, so the springs have a real bounce to
  // damp.
  const TestCar car = MakeTestCar(world, {0.0f, 0.3f, 0.0f});
  Simulate(world, 1.5f);
  // Makes sure that the car falls asleep during the loop below, while the commands keep coming,
  // and not before it.
  EXPECT_FALSE(car.Body(world).IsSleeping()) << "still settling after the drop";
  float fastest = 0.0f;
  bool slept = false;
  for (int i = 0; i < 175; ++i) {
    // The game sends the same idle commands every frame; they must not keep the car awake.
    car.Rear(world, 0.0f, 0.0f);
    // Writes a wheel's settings back unchanged. Equal settings must not count as a change that
    // wakes the body.
    car.Wheel(world, 2).SetSettings(car.Wheel(world, 2).Settings());
    world.Step();
    fastest = std::max(fastest, car.Speed(world));
    slept = slept || car.Body(world).IsSleeping();
  }
  // The loop keeps the highest speed of all its steps, so a single twitch would fail here even if
  // the car ended at rest.
  EXPECT_LT(fastest, 0.01f) << "once settled it stays still";
  EXPECT_TRUE(slept);
  EXPECT_TRUE(car.Body(world).IsSleeping());
  for (int i = 0; i < 4; ++i) {
    const WheelCollider& wheel = car.Wheel(world, i);
    EXPECT_TRUE(wheel.IsGrounded()) << i;
    // The spring carries the weight, so the wheel rests at its target position.
    EXPECT_NEAR(wheel.State().compression, 0.1f, 0.01f) << i;
    EXPECT_EQ(wheel.State().hit.tag, "Ground") << i;
    EXPECT_NEAR(wheel.WorldPosition().y, kWheelRadius, 0.01f) << "the wheel centre stands a radius above the ground";
    // At rest the four springs share the weight evenly, so each carries a quarter of mass times
    // gravity, within 20 N.
    EXPECT_NEAR(wheel.State().suspensionForce, kCarMass * 9.81f / 4.0f, 20.0f) << i;
  }
  EXPECT_NEAR(car.Body(world).Position().x, 0.0f, 0.01f);
  EXPECT_NEAR(car.Body(world).Position().z, 0.0f, 0.01f);
}

TEST(RoadCar, BrakingFrom30KmhStopsAndSettles) {
  PhysicsWorld world;
  MakeGround(world);
  const TestCar car = MakeTestCar(world, {0.0f, -0.06f, 0.0f});
  Simulate(world, 1.0f);
  car.Body(world).SetVelocity({0.0f, 0.0f, 30.0f * kKmh});
  // The velocity was set on the body alone; the tyres need some steps of contact to bring the
  // wheels up to the car's speed.
  Simulate(world, 0.2f);
  EXPECT_GT(car.Wheel(world, 2).Rpm(), 100.0f) << "the wheels roll with the car";
  const float startZ = car.Body(world).Position().z;
  car.Rear(world, 0.0f, 8000.0f);
  // A negative value means not stopped yet. It ends the loop at the first slow step and lets the
  // check below tell a stop from running out of steps.
  float stoppedAfter = -1.0f;
  for (int i = 0; i < 500 && stoppedAfter < 0.0f; ++i) {
    world.Step();
    // Step i has already run here, hence i + 1: a stop in the very first step counts as one step's
    // time, not zero.
    if (car.Speed(world) < 0.01f) stoppedAfter = static_cast<float>(i + 1) * PhysicsWorld::kFixedStep;
  }
  ASSERT_GT(stoppedAfter, 0.0f) << "still moving at " << car.Speed(world) << " m/s";
  EXPECT_LT(stoppedAfter, 4.0f);
  const float distance = car.Body(world).Position().z - startZ;
  // The limits frame a plausible stop from about 8.3 m/s: 2 m would need some 17 m/s² on average
  // and 15 m about 2.3. A car frozen on the spot fails the lower one.
  EXPECT_GT(distance, 2.0f);
  EXPECT_LT(distance, 15.0f);
  EXPECT_NEAR(car.Body(world).Position().x, 0.0f, 0.05f) << "a straight stop";
  // Compared exactly: a held wheel is set to zero, not left with a small remainder.
  EXPECT_EQ(car.Wheel(world, 2).State().angularVelocity, 0.0f) << "the brake holds the wheel";
  Simulate(world, 3.0f);
  EXPECT_LT(car.Speed(world), 0.01f);
  EXPECT_TRUE(car.Body(world).IsSleeping());
}

TEST(RoadCar, WheelsSpinWithTorqueAndBrakesStopThemWithoutReversing) {
  PhysicsWorld world;
  world.SetGravity(Vec3{0.0f});  // the car floats: its wheels spin free
  const TestCar car = MakeTestCar(world, {0.0f, 5.0f, 0.0f});
  car.Rear(world, 100.0f, 0.0f);
  Simulate(world, 0.5f);
  const WheelCollider& rear = car.Wheel(world, 2);
  EXPECT_FALSE(rear.IsGrounded());
  EXPECT_GT(rear.Rpm(), 300.0f);
  // Rear() drives wheels 2 and 3, so with no ground contact nothing can turn the front ones.
  EXPECT_EQ(car.Wheel(world, 0).Rpm(), 0.0f) << "front wheels are not driven";
  car.Rear(world, 0.0f, 40.0f);
  // Carries the speed of the previous step. Together the two checks in the loop demand that
  // braking slows the wheel or leaves it, and that it doesn't swing past zero.
  float last = rear.State().angularVelocity;
  for (int i = 0; i < 100; ++i) {
    world.Step();
    ASSERT_GE(rear.State().angularVelocity, 0.0f) << "step " << i;
    ASSERT_LE(rear.State().angularVelocity, last) << "step " << i;
    last = rear.State().angularVelocity;
  }
  EXPECT_EQ(last, 0.0f);
  // The angle would still creep if a tiny spin were left, so it is compared exactly after another
  // half second.
  const float angle = rear.State().spinAngle;
  Simulate(world, 0.5f);
  EXPECT_EQ(rear.State().spinAngle, angle) << "a braked wheel stays put";
}

TEST(RoadCar, BrakedRearWheelsNeverSpinBackwardsWhileTheCarRollsForwards) {
  // Cornering shares a tyre's grip between along and across: a brake that kept all of its torque
  // where the tyre could no longer pass it on would drive the wheel backwards.
  struct Case {
    float steer;  // degrees
    float kmh;
  };
  // From straight and slow to hard steering at speed, so the share of grip left for braking
  // differs widely between the cases.
  for (const Case c : {Case{0.0f, 5.0f}, Case{20.0f, 50.0f}, Case{35.0f, 5.0f}, Case{35.0f, 20.0f}, Case{35.0f, 50.0f}}) {
    SCOPED_TRACE(testing::Message() << "steer " << c.steer << " from " << c.kmh << " km/h");
    PhysicsWorld world;
    MakeGround(world);
    const TestCar car = MakeTestCar(world, {0.0f, -0.06f, 0.0f});
    Simulate(world, 1.0f);
    car.Rear(world, 600.0f, 0.0f);
    // Speeds up with the wheels straight, and steers only once the speed is reached. The limit
    // keeps a car that can't reach it from looping for ever.
    for (int i = 0; i < 2000 && car.Speed(world) < c.kmh * kKmh; ++i) world.Step();
    car.Steer(world, c.steer);
    car.Rear(world, 0.0f, 1100.0f);
    int backwards = 0;
    for (int i = 0; i < 300; ++i) {
      world.Step();
      for (int w = 2; w < 4; ++w) {
        // A wheel turning backwards is right while the car itself rolls backwards, so just the
        // steps with forward motion count.
        if (car.Wheel(world, w).State().angularVelocity < 0.0f && car.ForwardSpeed(world) > 0.0f) ++backwards;
      }
    }
    EXPECT_EQ(backwards, 0) << "steps of a rear wheel spinning backwards";
    EXPECT_LT(car.Speed(world), 0.01f) << "and the car stops";
  }
}

TEST(RoadCar, SteeringTurnsTheTyresRight) {
  PhysicsWorld world;
  MakeGround(world);
  const TestCar car = MakeTestCar(world, {0.0f, -0.06f, 0.0f}, EulerToQuat({0.0f, 90.0f, 0.0f}));
  car.Steer(world, 30.0f);
  // One step is enough: it casts the wheels onto the ground and fills in the contact directions
  // read below.
  world.Step();
  const WheelCollider& front = car.Wheel(world, 0);
  ASSERT_TRUE(front.IsGrounded());
  // Heading +x; turned 30 degrees to the right is towards -z.
  EXPECT_NEAR(glm::distance(front.State().hit.forwardDir, Vec3(std::cos(glm::radians(30.0f)), 0.0f, -0.5f)), 0.0f, 1e-3f);
  // The tyre's right is its forward turned by another 90 degrees: heading 90 plus steer 30 gives
  // forward (0.866, 0, -0.5) and right (-0.5, 0, -0.866).
  EXPECT_NEAR(glm::distance(front.State().hit.sidewaysDir, Vec3(-0.5f, 0.0f, -std::cos(glm::radians(30.0f)))), 0.0f, 1e-3f);
  EXPECT_NEAR(glm::distance(front.WorldRotation() * kForward, front.State().hit.forwardDir), 0.0f, 1e-3f);
  // The rear wheel isn't steered and keeps the car's heading, +x, which is kRight.
  EXPECT_NEAR(glm::distance(car.Wheel(world, 2).State().hit.forwardDir, kRight), 0.0f, 1e-3f);
}

TEST(RoadCar, DrivingIntoAWallReportsOneCollisionAndStops) {
  PhysicsWorld world;
  MakeGround(world);
  BodySettings wall;
  wall.motion = MotionType::Static;
  wall.position = {0.0f, 1.0f, 10.0f};
  wall.userId = 5;
  wall.colliders = {ColliderSettings::MakeBox({10.0f, 2.0f, 0.5f})};
  wall.colliders[0].tag = "AirWall";
  const BodyId wallId = world.CreateBody(wall);
  const TestCar car = MakeTestCar(world, {0.0f, -0.06f, 0.0f});
  Simulate(world, 0.3f);
  car.Rear(world, 300.0f, 0.0f);
  int hits = 0;
  // The torque stays on for the whole loop, so the car keeps pressing on the wall; a contact that
  // broke and formed again would show up as a second Enter.
  for (int i = 0; i < 300; ++i) {
    world.Step();
    for (const CollisionEvent& e : world.CollisionEvents()) {
      if (e.kind != CollisionEventKind::Enter) continue;
      ++hits;
      EXPECT_EQ(e.a.id, wallId);  // pairs come in id order: the wall was made first
      EXPECT_EQ(e.b.id, car.body);
      EXPECT_EQ(e.a.userId, 5u);
    }
  }
  EXPECT_EQ(hits, 1) << "pushing against the wall is one collision";
  // The car's front is 2.1 ahead of its origin and the wall's near face is at 9.75. With 0.05 to
  // spare, the origin must stay below z 7.7.
  EXPECT_LT(car.Body(world).Position().z + 2.1f, 10.0f - 0.25f + 0.05f) << "the wall holds the car";
}

struct SlopeCase {
  const char* name;
  float yaw;  // 0 faces uphill, 180 downhill
};

class RoadCarOnSlope : public ::testing::TestWithParam<SlopeCase> {};

TEST_P(RoadCarOnSlope, RearBrakesHoldForTenSeconds) {
  PhysicsWorld world;
  MakeGround(world, Vec3{0.0f}, Slope());
  // The right-hand factor acts first: the car turns on the flat and is then tilted with the
  // ground. In the other order the car facing downhill would be tilted against the slope.
  const Quat rotation = Slope() * EulerToQuat({0.0f, GetParam().yaw, 0.0f});
  const TestCar car = MakeTestCar(world, Slope() * Vec3{0.0f, 0.0f, 0.0f}, rotation);
  car.Rear(world, 0.0f, 1500.0f);
  // Lets the springs settle under the brakes, so the start position does not include the sinking
  // of the body.
  Simulate(world, 1.0f);
  const Vec3 start = car.Body(world).Position();
  Simulate(world, 10.0f);
  EXPECT_LT(glm::length(car.Body(world).Position() - start), 0.02f);
  EXPECT_LT(car.Speed(world), 0.01f);
  EXPECT_TRUE(car.Body(world).IsSleeping());
}

TEST_P(RoadCarOnSlope, RollsWithoutBrakes) {
  PhysicsWorld world;
  MakeGround(world, Vec3{0.0f}, Slope());
  const TestCar car = MakeTestCar(world, Vec3{0.0f}, Slope() * EulerToQuat({0.0f, GetParam().yaw, 0.0f}));
  Simulate(world, 3.0f);
  // The slope rises towards +z, so downhill is -z whichever way the car faces.
  EXPECT_LT(car.Body(world).Position().z, -1.0f) << "free wheels let it roll downhill";
}

// The lambda puts the case's name into the test's name in place of an index; GoogleTest wants such
// names unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Facing, RoadCarOnSlope,
                         ::testing::Values(SlopeCase{"Uphill", 0.0f}, SlopeCase{"Downhill", 180.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// A car that already rolls down the slope, forwards or backwards, is braked: the brakes must
// stop it as they stop a car on the flat and then hold it, not let it creep down at a pace
// that the wheels' spin soaks up.
struct RollingCase {
  const char* name;
  float yaw;  // 0 faces uphill (it rolls down backwards), 180 downhill (forwards)
  float kmh;  // the roll when the brake goes on
};

class RoadCarRollingOnSlope : public ::testing::TestWithParam<RollingCase> {};

TEST_P(RoadCarRollingOnSlope, BrakesStopItWithinASecondAndHoldIt) {
  const RollingCase& c = GetParam();
  PhysicsWorld world;
  MakeGround(world, Vec3{0.0f}, Slope());
  const TestCar car = MakeTestCar(world, Vec3{0.0f}, Slope() * EulerToQuat({0.0f, c.yaw, 0.0f}));
  // The car first settles with its brakes on, so that the roll starts from rest and not from the
  // bounce of being placed.
  car.Rear(world, 0.0f, 1500.0f);
  Simulate(world, 1.0f);
  car.Rear(world, 0.0f, 0.0f);
  for (int i = 0; i < 500 && car.Speed(world) < c.kmh * kKmh; ++i) world.Step();
  ASSERT_GE(car.Speed(world), c.kmh * kKmh) << "it rolls down on free wheels";
  // Facing uphill the car rolls backwards and its forward speed is negative; the factor -1 turns
  // that into the positive value checked next.
  const float downhill = c.yaw == 0.0f ? -1.0f : 1.0f;
  EXPECT_GT(car.ForwardSpeed(world) * downhill, 0.0f) << "rolling the way the case says";

  car.Rear(world, 0.0f, 1100.0f);  // the player's car's rear brakes
  float stoppedAfter = -1.0f;
  // A hundred fixed steps make up the second that the car is given to stop.
  for (int i = 0; i < 100 && stoppedAfter < 0.0f; ++i) {
    world.Step();
    if (car.Speed(world) < 0.01f) stoppedAfter = static_cast<float>(i + 1) * PhysicsWorld::kFixedStep;
  }
  ASSERT_GT(stoppedAfter, 0.0f) << "still rolling at " << car.Speed(world) << " m/s after a second";
  // Lets the body stop rocking on its springs before the position is taken, so that the drift
  // measured is that of the tyres.
  Simulate(world, 0.5f);
  const Vec3 held = car.Body(world).Position();
  Simulate(world, 30.0f);
  // Catches a creep that the speed check lets through: 0.001 m/s is far below its limit but adds
  // up to 3 cm in 30 s.
  EXPECT_LT(glm::length(car.Body(world).Position() - held), 0.01f) << "drift over 30 s (m)";
  EXPECT_LT(car.Speed(world), 0.01f);
  EXPECT_EQ(car.Wheel(world, 2).State().angularVelocity, 0.0f) << "the brake holds the wheel";
}

INSTANTIATE_TEST_SUITE_P(Cases, RoadCarRollingOnSlope,
                         ::testing::Values(RollingCase{"BackwardsAt2Kmh", 0.0f, 2.0f},
                                           RollingCase{"BackwardsAt5Kmh", 0.0f, 5.0f},
                                           RollingCase{"ForwardsAt2Kmh", 180.0f, 2.0f},
                                           RollingCase{"ForwardsAt5Kmh", 180.0f, 5.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RoadCar, FirstGearTorqueClimbsTheSlope) {
  PhysicsWorld world;
  MakeGround(world, Vec3{0.0f}, Slope());
  const TestCar car = MakeTestCar(world, Vec3{0.0f}, Slope());
  car.Rear(world, 0.0f, 1500.0f);
  Simulate(world, 1.0f);
  const Vec3 start = car.Body(world).Position();
  // Swaps the brake for torque in one call, so the car has to pull away on the slope without first
  // being left to roll.
  car.Rear(world, 400.0f, 0.0f);  // per rear wheel: full throttle of a small car's first gear
  Simulate(world, 5.0f);
  const Vec3 moved = car.Body(world).Position() - start;
  EXPECT_GT(moved.z, 3.0f);
  EXPECT_GT(moved.y, 0.3f);
  EXPECT_GT(car.ForwardSpeed(world), 1.0f);
}

TEST(RoadCar, ReverseTorqueMovesBackwards) {
  PhysicsWorld world;
  MakeGround(world);
  const TestCar car = MakeTestCar(world, {0.0f, -0.06f, 0.0f});
  Simulate(world, 0.5f);
  car.Rear(world, -300.0f, 0.0f);
  Simulate(world, 3.0f);
  EXPECT_LT(car.ForwardSpeed(world), -1.0f);
  EXPECT_LT(car.Body(world).Position().z, -1.0f);
  // The sign has to agree with the motion: the wheels turn backwards too, rather than being
  // dragged along.
  EXPECT_LT(car.Wheel(world, 2).Rpm(), 0.0f);
}

struct SteerCase {
  const char* name;
  float steer;  // degrees
  float yaw;    // initial heading, degrees
  // A unit vector along the ground. The test takes the part of the car's travel that lies along
  // it.
  Vec3 towards;  // where the car should have turned
};

class RoadCarSteering : public ::testing::TestWithParam<SteerCase> {};

TEST_P(RoadCarSteering, TurnsTheWayTheWheelsPoint) {
  const SteerCase& c = GetParam();
  PhysicsWorld world;
  MakeGround(world);
  const Quat heading = EulerToQuat({0.0f, c.yaw, 0.0f});
  const TestCar car = MakeTestCar(world, {0.0f, -0.06f, 0.0f}, heading);
  Simulate(world, 0.5f);
  car.Rear(world, 250.0f, 0.0f);
  car.Steer(world, c.steer);
  Simulate(world, 3.0f);
  // The car starts at x 0 and z 0, so its position serves as the distance moved; the small height
  // doesn't matter, as `towards` is horizontal.
  const Vec3 moved = car.Body(world).Position();
  EXPECT_GT(glm::dot(moved, c.towards), 1.0f) << moved.x << ", " << moved.z;
  // Wrapping is needed for the case that starts at 180: a heading read as -170 differs by -350,
  // which wraps to the true turn of 10 degrees.
  const float yawChange = WrapAngle180(QuatToEuler(car.Body(world).Rotation()).y - c.yaw);
  // The sign of the steering folds left and right into one check: a left turn of -15 degrees with
  // negative steer becomes 15.
  EXPECT_GT(yawChange * (c.steer > 0.0f ? 1.0f : -1.0f), 10.0f) << yawChange;
}

// The same steering to the right from three headings shows that the turn follows the car and not
// the world's axes: heading -z, right is -x, and heading +x, right is -z.
INSTANTIATE_TEST_SUITE_P(
    Cases, RoadCarSteering,
    ::testing::Values(SteerCase{"RightHeadingForward", 20.0f, 0.0f, kRight},
                      SteerCase{"LeftHeadingForward", -20.0f, 0.0f, -kRight},
                      SteerCase{"RightHeadingBack", 20.0f, 180.0f, -kRight},
                      SteerCase{"RightHeadingRight", 20.0f, 90.0f, -kForward}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine::physics::test
