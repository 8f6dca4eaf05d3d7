// Rigid bodies on real Bullet: drag, layers, contacts, poses, centre of mass, enabling, sleeping.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/PhysicsError.h"
#include "tests/engine/physics/TestCar.h"

namespace engine::physics::test {
namespace {

// A dynamic cube with 1 m edges around its origin, so at rest on ground at height 0 it sits at y =
// 0.5. Mass and layer are passed on unchecked, which lets the bad-settings test hand in invalid
// ones.
BodySettings Box(Vec3 position, float mass = 10.0f, int layer = 0) {
  BodySettings s;
  s.motion = MotionType::Dynamic;
  s.mass = mass;
  s.position = position;
  s.layer = layer;
  s.colliders = {ColliderSettings::MakeBox({1.0f, 1.0f, 1.0f})};
  return s;
}

struct DragCase {
  float drag;  // 1/s
  int steps;
};

class LinearDrag : public ::testing::TestWithParam<DragCase> {};

// Gravity and angular drag are off, so drag is the one thing that changes the velocity.
TEST_P(LinearDrag, ScalesVelocityByOneMinusDragTimesStepEachStep) {
  PhysicsWorld world;
  world.SetGravity(Vec3{0.0f});
  BodySettings s = Box({0.0f, 0.0f, 0.0f});
  s.drag = GetParam().drag;
  s.angularDrag = 0.0f;
  const BodyId id = world.CreateBody(s);
  world.Body(id)->SetVelocity({10.0f, 0.0f, -4.0f});
  for (int i = 0; i < GetParam().steps; ++i) world.Step();
  // The factor per step stops at zero. A drag of 0.5 gives 0.99 per step and leaves 6.05 of 10 m/s
  // after 50 steps; a drag of 60 would give -0.2 and throw the body backwards without the cut-off.
  const float factor = std::pow(std::max(0.0f, 1.0f - GetParam().drag * Time::kFixedDeltaTime),
                                static_cast<float>(GetParam().steps));
  EXPECT_NEAR(world.Body(id)->Velocity().x, 10.0f * factor, 1e-3f);
  EXPECT_NEAR(world.Body(id)->Velocity().z, -4.0f * factor, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Cases, LinearDrag,
                         ::testing::Values(DragCase{0.0f, 50}, DragCase{0.5f, 50}, DragCase{3.0f, 10},
                                           DragCase{60.0f, 1}));  // drag·dt > 1 stops the body at once

TEST(PhysicsWorld, StepAdvancesExactlyOneStepOfTheGivenTime) {
  PhysicsWorld world;
  const BodyId id = world.CreateBody(Box({0.0f, 100.0f, 0.0f}));
  world.Step();
  // Gravity reaches the velocity within the very step: one step of 0.02 s gives -0.196 m/s, and
  // the further 0.01 s brings it to -0.294.
  EXPECT_NEAR(world.Body(id)->Velocity().y, -9.81f * 0.02f, 1e-5f);
  world.Step(0.01f);
  EXPECT_NEAR(world.Body(id)->Velocity().y, -9.81f * 0.03f, 1e-5f);
  EXPECT_EQ(world.StepCount(), 2u);
  EXPECT_NEAR(world.Time(), 0.03, 1e-9);
  // A step of zero length is refused with an exception, not skipped quietly.
  EXPECT_THROW(world.Step(0.0f), PhysicsError);
}

TEST(PhysicsWorld, LayerMatrixDecidesWhatCollides) {
  PhysicsWorld world;
  MakeGround(world);
  // The pair has no order: it is set here as (0, 5), read below as (5, 0) and switched back on in
  // that reversed order. MakeGround names no layer, and the test counts on the ground being in
  // layer 0.
  world.SetLayerCollision(0, 5, false);
  const BodyId kept = world.CreateBody(Box({-2.0f, 0.6f, 0.0f}, 10.0f, 4));
  const BodyId dropped = world.CreateBody(Box({2.0f, 0.6f, 0.0f}, 10.0f, 5));
  Simulate(world, 1.0f);
  EXPECT_NEAR(world.Body(kept)->Position().y, 0.5f, 0.05f);
  // One second of free fall is about 4.9 m, which takes this box clear through the 2 m thick
  // ground. Switching the pair back on later does not touch it.
  EXPECT_LT(world.Body(dropped)->Position().y, -1.0f) << "layer 5 falls through the ground";
  EXPECT_FALSE(world.Layers().Collides(5, 0));
  EXPECT_TRUE(world.Layers().Collides(5, 5));

  // Switching the pair back on catches a body that is still above the ground.
  const BodyId late = world.CreateBody(Box({6.0f, 3.0f, 0.0f}, 10.0f, 5));
  world.SetLayerCollision(5, 0, true);
  Simulate(world, 2.0f);
  EXPECT_NEAR(world.Body(late)->Position().y, 0.5f, 0.05f);
  // Layers run from 0 to 31, so 32 is the first one refused.
  EXPECT_THROW(world.SetLayerCollision(0, 32, false), PhysicsError);
}

TEST(PhysicsWorld, CollisionEnterIsReportedOnceWhenContactBegins) {
  PhysicsWorld world;
  const BodyId ground = MakeGround(world);
  BodySettings s = Box({0.0f, 1.5f, 0.0f});
  s.userId = 42;
  const BodyId box = world.CreateBody(s);
  int enters = 0;
  // The box falls 1 m in about 0.45 s. The rest of the 3 s lets it settle and fall asleep, during
  // which neither an exit nor a second enter may appear.
  for (int i = 0; i < 150; ++i) {
    world.Step();
    // The list holds the events of the latest step, so it has to be read after each Step; reading
    // it just once at the end would miss the enter.
    for (const CollisionEvent& e : world.CollisionEvents()) {
      ASSERT_EQ(e.kind, CollisionEventKind::Enter);
      ++enters;
      EXPECT_EQ(e.a.id, ground);
      EXPECT_EQ(e.b.id, box);
      EXPECT_EQ(e.b.userId, 42u);
      EXPECT_NEAR(glm::length(e.normal), 1.0f, 1e-3f);
      EXPECT_GT(e.impulse, 0.0f);
    }
  }
  EXPECT_EQ(enters, 1) << "a resting box keeps its contact";
  EXPECT_TRUE(world.Body(box)->IsSleeping());

  world.RemoveBody(box);
  world.Step();
  // Removing a body that touches another still reports the end of the contact, in the next step.
  // By then its id no longer finds a body, so code handling an exit must expect a null from Body.
  ASSERT_EQ(world.CollisionEvents().size(), 1u);
  EXPECT_EQ(world.CollisionEvents()[0].kind, CollisionEventKind::Exit);
  EXPECT_EQ(world.Body(box), nullptr);
}

TEST(PhysicsWorld, KinematicBodyMovesByItsVelocityAndPushesDynamicOnes) {
  PhysicsWorld world;
  world.SetGravity(Vec3{0.0f});
  BodySettings pusher = Box({0.0f, 0.0f, 0.0f});
  pusher.motion = MotionType::Kinematic;
  const BodyId kinematic = world.CreateBody(pusher);
  const BodyId pushed = world.CreateBody(Box({0.0f, 0.0f, 2.0f}));
  world.Body(kinematic)->SetVelocity({0.0f, 0.0f, 1.0f});
  Simulate(world, 2.0f);
  // The contact does not slow the kinematic box: 1 m/s for 2 s is 2 m. It closes the 1 m gap in
  // the first second and pushes during the next one, taking the other box to about z = 3.
  EXPECT_NEAR(world.Body(kinematic)->Position().z, 2.0f, 1e-3f);
  EXPECT_GT(world.Body(pushed)->Position().z, 2.5f);
}

// A step does its own work (drag, kinematic motion) only for the bodies that are not static; that
// list must follow bodies made in slots freed by others, whatever their order.
TEST(PhysicsWorld, BodiesMadeInFreedSlotsAreStepped) {
  PhysicsWorld world;
  world.SetGravity(Vec3{0.0f});
  BodySettings wall = Box({0.0f, 0.0f, 50.0f});
  wall.motion = MotionType::Static;
  const BodyId first = world.CreateBody(wall);
  const BodyId second = world.CreateBody(Box({0.0f, 0.0f, -50.0f}));
  const BodyId third = world.CreateBody(wall);
  world.RemoveBody(first);
  world.RemoveBody(third);
  BodySettings dragged = Box({10.0f, 0.0f, 0.0f});
  dragged.drag = 5.0f;
  dragged.angularDrag = 0.0f;
  // These two take the freed slots, one before `second`'s and one after it.
  const BodyId slowed = world.CreateBody(dragged);
  BodySettings pusher = Box({-10.0f, 0.0f, 0.0f});
  pusher.motion = MotionType::Kinematic;
  const BodyId kinematic = world.CreateBody(pusher);
  // Exactly one of the new bodies must sit before `second` and the other after it. Comparing the
  // two answers for inequality accepts either order of slot reuse, but stops the test if the slots
  // were not reused as it needs.
  ASSERT_NE(slowed.index < second.index, kinematic.index < second.index);
  world.RemoveBody(second);
  world.Body(slowed)->SetVelocity({2.0f, 0.0f, 0.0f});
  world.Body(kinematic)->SetVelocity({0.0f, 1.0f, 0.0f});
  for (int i = 0; i < 10; ++i) world.Step();
  // Drag leaves 0.9 of the speed per step, so 2 m/s drops to about 0.70 after ten steps. A body
  // left out of the stepped list would keep its 2 m/s, and the kinematic one would stay at y = 0.
  EXPECT_NEAR(world.Body(slowed)->Velocity().x, 2.0f * std::pow(1.0f - 5.0f * Time::kFixedDeltaTime, 10.0f), 1e-4f);
  EXPECT_NEAR(world.Body(kinematic)->Position().y, 10.0f * Time::kFixedDeltaTime, 1e-4f);
  EXPECT_EQ(world.BodyCount(), 2u);
}

TEST(PhysicsWorld, PoseIsTheOriginAndStaysPutWhenTheCentreOfMassMoves) {
  PhysicsWorld world;
  world.SetGravity(Vec3{0.0f});
  BodySettings s = Box({1.0f, 2.0f, 3.0f});
  // The collider sits 1 m to the side of the origin, so a mix-up between origin and centre of mass
  // shows up in the numbers.
  s.colliders = {ColliderSettings::MakeBox({2.0f, 1.0f, 1.0f}, {1.0f, 0.0f, 0.0f})};
  s.angularDrag = 0.0f;
  const BodyId id = world.CreateBody(s);
  PhysicsBody& body = *world.Body(id);
  EXPECT_NEAR(glm::distance(body.CenterOfMass(), Vec3(1.0f, 0.0f, 0.0f)), 0.0f, 1e-5f) << "centre of the boxes";
  EXPECT_NEAR(glm::distance(body.WorldCenterOfMass(), Vec3(2.0f, 2.0f, 3.0f)), 0.0f, 1e-5f);

  body.SetCenterOfMass({0.0f, -0.5f, 0.0f});
  EXPECT_NEAR(glm::distance(body.Position(), Vec3(1.0f, 2.0f, 3.0f)), 0.0f, 1e-5f);
  EXPECT_NEAR(glm::distance(body.WorldCenterOfMass(), Vec3(1.0f, 1.5f, 3.0f)), 0.0f, 1e-5f);

  // Spinning turns the body about its centre of mass, not about its origin.
  body.SetAngularVelocity({0.0f, 0.0f, 3.14159265f});  // half a turn per second about z
  Simulate(world, 1.0f);
  EXPECT_NEAR(glm::distance(body.WorldCenterOfMass(), Vec3(1.0f, 1.5f, 3.0f)), 0.0f, 1e-3f);
  // The origin starts 0.5 m above the centre of mass at y = 1.5, and half a turn takes it 0.5 m
  // below, to y = 1. The angular drag of zero set above is what lets the turn complete.
  EXPECT_NEAR(glm::distance(body.Position(), Vec3(1.0f, 1.0f, 3.0f)), 0.0f, 1e-2f);

  body.SetPose({-5.0f, 0.0f, 0.0f}, EulerToQuat({0.0f, 90.0f, 0.0f}));
  EXPECT_NEAR(glm::distance(body.Position(), Vec3(-5.0f, 0.0f, 0.0f)), 0.0f, 1e-5f);
  // A yaw of 90° turns forward (+z) into right (+x).
  EXPECT_NEAR(glm::distance(body.TransformDirection(kForward), kRight), 0.0f, 1e-5f);
  EXPECT_NEAR(glm::length(body.AngularVelocity()), 3.14159265f, 1e-3f) << "a teleport keeps velocities";
}

TEST(PhysicsWorld, TeleportWakesASleepingBody) {
  PhysicsWorld world;
  MakeGround(world);
  const BodyId id = world.CreateBody(Box({0.0f, 0.5f, 0.0f}));
  Simulate(world, 3.0f);
  ASSERT_TRUE(world.Body(id)->IsSleeping());
  world.Body(id)->SetPosition({0.0f, 3.0f, 0.0f});
  // The move itself must wake the body. A body still asleep would hang in the air, since nothing
  // touches it there.
  EXPECT_FALSE(world.Body(id)->IsSleeping());
  Simulate(world, 0.3f);
  EXPECT_LT(world.Body(id)->Velocity().y, -1.0f) << "it falls again";
}

TEST(PhysicsWorld, RemovingTheGroundWakesWhatRestsOnIt) {
  PhysicsWorld world;
  const BodyId ground = MakeGround(world);
  const BodyId box = world.CreateBody(Box({0.0f, 0.5f, 0.0f}));
  // The car's boxes stay about 0.44 m above the ground and its wheels alone carry it. Waking just
  // the bodies whose colliders touch the removed one would leave the car asleep in mid-air.
  const TestCar car = MakeTestCar(world, {5.0f, -0.06f, 0.0f});
  Simulate(world, 4.0f);
  ASSERT_TRUE(world.Body(box)->IsSleeping());
  ASSERT_TRUE(car.Body(world).IsSleeping());
  world.RemoveBody(ground);
  Simulate(world, 0.5f);
  // Half a second of free fall is about 1.2 m, enough to take both well past these bounds.
  EXPECT_LT(world.Body(box)->Position().y, 0.0f);
  EXPECT_LT(car.Body(world).Position().y, -0.5f);
}

TEST(PhysicsWorld, DisabledBodyLeavesTheWorldAndComesBack) {
  PhysicsWorld world;
  MakeGround(world);
  const BodyId id = world.CreateBody(Box({0.0f, 0.5f, 0.0f}));
  Simulate(world, 0.5f);
  // The reference is used before, during and after the disabled time: disabling takes the body out
  // of the simulation but keeps the object and its id.
  PhysicsBody& body = *world.Body(id);
  body.SetEnabled(false);
  RayCastQuery down;
  down.origin = {0.0f, 5.0f, 0.0f};
  ASSERT_TRUE(world.RayCast(down).has_value());
  EXPECT_NE(world.RayCast(down)->body, id) << "rays pass a disabled body";
  Simulate(world, 1.0f);
  EXPECT_NEAR(body.Position().y, 0.5f, 0.01f) << "a disabled body does not move";
  body.SetEnabled(true);
  // The ray finds the body right after enabling, with no step in between.
  EXPECT_EQ(world.RayCast(down)->body, id);
  Simulate(world, 0.5f);
  EXPECT_NEAR(body.Position().y, 0.5f, 0.05f);
}

TEST(PhysicsWorld, StaleIdsAnswerNone) {
  PhysicsWorld world;
  const BodyId first = world.CreateBody(Box({0.0f, 0.0f, 0.0f}));
  world.RemoveBody(first);
  const BodyId second = world.CreateBody(Box({0.0f, 0.0f, 0.0f}));
  // Both ids share the same index, so the index alone does not identify a body. Look bodies up by
  // the whole id, as the stale one must answer null even though its slot is in use.
  EXPECT_EQ(first.index, second.index) << "the slot is reused";
  EXPECT_EQ(world.Body(first), nullptr);
  EXPECT_NE(world.Body(second), nullptr);
  world.RemoveBody(first);  // a stale id removes nothing
  EXPECT_NE(world.Body(second), nullptr);
  EXPECT_EQ(world.BodyCount(), 1u);
}

TEST(PhysicsWorld, BadSettingsAreRefused) {
  PhysicsWorld world;
  auto mesh = std::make_shared<TriangleMesh>();
  mesh->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
  mesh->indices = {0, 1, 2};
  BodySettings dynamicMesh = Box({0.0f, 0.0f, 0.0f});
  dynamicMesh.colliders = {ColliderSettings::MakeMesh(mesh)};
  BodySettings dynamicTrigger = Box({0.0f, 0.0f, 0.0f});
  dynamicTrigger.isTrigger = true;
  BodySettings noMass = Box({0.0f, 0.0f, 0.0f}, 0.0f);
  BodySettings badLayer = Box({0.0f, 0.0f, 0.0f}, 1.0f, 40);
  BodySettings flatBox = Box({0.0f, 0.0f, 0.0f});
  flatBox.colliders = {ColliderSettings::MakeBox({1.0f, 0.0f, 1.0f})};
  // Each of these breaks one rule: a mesh collider on a dynamic body, a dynamic trigger, a mass of
  // zero, a layer beyond 31, and a box without height.
  for (const BodySettings* s : {&dynamicMesh, &dynamicTrigger, &noMass, &badLayer, &flatBox}) {
    EXPECT_THROW(world.CreateBody(*s), PhysicsError);
  }
  // A refused body leaves nothing behind in the world, not even a counted slot.
  EXPECT_EQ(world.BodyCount(), 0u);
  BodySettings wall = Box({0.0f, 0.0f, 0.0f});
  wall.motion = MotionType::Static;
  const BodyId staticBody = world.CreateBody(wall);
  // Wheels cannot be put on a static body.
  EXPECT_THROW(world.CreateWheel(staticBody, Vec3{0.0f}, WheelSettings{}), PhysicsError);
  // This body is a valid owner for a wheel, so the zero radius is the reason for the refusal
  // below.
  const BodyId box = world.CreateBody(Box({0.0f, 3.0f, 0.0f}));
  WheelSettings noRadius;
  noRadius.radius = 0.0f;
  EXPECT_THROW(world.CreateWheel(box, Vec3{0.0f}, noRadius), PhysicsError);
}

}  // namespace
}  // namespace engine::physics::test
