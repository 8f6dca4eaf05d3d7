// Ray casts and triggers on real Bullet.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "tests/engine/physics/TestCar.h"

namespace engine::physics::test {
namespace {

// `size` is the full extent, not half of it: a box 2 high at y 1 has its top at y 2. The body and
// the collider get different user ids, 99 and 100, so a test can tell which of the two a result
// carries.
BodyId MakeTrigger(PhysicsWorld& world, Vec3 position, Vec3 size, const char* tag, int layer = 0) {
  BodySettings s;
  s.motion = MotionType::Static;
  s.isTrigger = true;
  s.position = position;
  s.layer = layer;
  s.userId = 99;
  ColliderSettings box = ColliderSettings::MakeBox(size);
  box.tag = tag;
  box.userId = 100;
  s.colliders = {box};
  return world.CreateBody(s);
}

// Sets just origin and direction; length, layers and trigger handling keep their defaults, which
// the tests then change one at a time.
RayCastQuery Down(Vec3 from) {
  RayCastQuery q;
  q.origin = from;
  q.direction = {0.0f, -1.0f, 0.0f};
  return q;
}

TEST(RayCast, NeverSlipsPastAThinTiltedMarking) {
  // A painted line on a 10 % slope: 15 cm wide, 2 cm thick, 15 m long, a trigger over a static
  // slab. Every downward ray over it meets the line first, and exactly on its top face.
  PhysicsWorld world;
  MakeGround(world);
  const float tilt = std::atan(0.1f);
  // The negative angle about +x lifts the +z end, so the line climbs towards +z.
  const Quat slope = glm::angleAxis(-tilt, Vec3{1.0f, 0.0f, 0.0f});
  const BodyId line = MakeTrigger(world, {0.0f, 0.8f, 0.0f}, {0.15f, 0.02f, 15.0f}, "Line");
  // MakeTrigger takes no rotation, so the tilt is applied afterwards.
  world.Body(line)->SetPose({0.0f, 0.8f, 0.0f}, slope);
  Simulate(world, 0.04f);
  int misses = 0;
  // The grid stays inside the line, whose half width is 0.075 and whose half length along z is
  // about 7.46 once tilted, so a ray that finds something else is a real miss.
  for (float x = -0.06f; x <= 0.06f; x += 0.02f)
    for (float z = -7.0f; z <= 7.0f; z += 0.05f) {
      const auto hit = world.RayCast(Down({x, 3.0f, z}));
      if (!hit || hit->tag != "Line") {
        ++misses;
        continue;
      }
      // The centre plane climbs 0.1 per metre of z. Half the thickness is measured square to the
      // slope, so straight up it is 0.01 / cos(tilt). At z = 7 that gives 0.8 + 0.7 + 0.01005,
      // about 1.510.
      EXPECT_NEAR(hit->point.y, 0.8f + z * std::tan(tilt) + 0.01f / std::cos(tilt), 2e-3f) << x << " " << z;
    }
  EXPECT_EQ(misses, 0);
}

TEST(RayCast, ReturnsTheNearestHitWithItsCollider) {
  PhysicsWorld world;
  const BodyId ground = MakeGround(world);
  const TestCar car = MakeTestCar(world, {0.0f, -0.06f, 0.0f});
  Simulate(world, 0.1f);

  auto hit = world.RayCast(Down({0.0f, 10.0f, -0.3f}));
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->body, car.body);
  EXPECT_EQ(hit->tag, "Cabin") << "the upper collider of the compound is nearer";
  EXPECT_EQ(hit->collider, 1);
  EXPECT_EQ(hit->bodyUserId, 7u);
  // The cabin's top is 1.6 above the car's origin, which stands at -0.06, so the hit is near y
  // 1.54 and the distance near 8.46.
  EXPECT_NEAR(hit->point.y, -0.06f + 1.6f, 0.02f);
  EXPECT_NEAR(hit->distance, 10.0f - hit->point.y, 1e-4f);
  EXPECT_NEAR(hit->normal.y, 1.0f, 1e-4f);

  hit = world.RayCast(Down({0.0f, 10.0f, 1.8f}));  // past the cabin, over the bonnet
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->tag, "Chassis");
  EXPECT_EQ(hit->collider, 0);

  hit = world.RayCast(Down({50.0f, 5000.0f, 0.0f}));  // no length given: unbounded
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->body, ground);
  EXPECT_NEAR(hit->distance, 5000.0f, 0.01f);

  // Starts 5 above the ground and reaches 4, so it ends a metre short.
  RayCastQuery shortRay = Down({50.0f, 5.0f, 0.0f});
  shortRay.maxDistance = 4.0f;
  EXPECT_FALSE(world.RayCast(shortRay).has_value());
  RayCastQuery up = Down({50.0f, 5.0f, 0.0f});
  up.direction = {0.0f, 1.0f, 0.0f};
  EXPECT_FALSE(world.RayCast(up).has_value());
}

TEST(RayCast, SkipsTheCastersBodyAndFollowsItsTilt) {
  PhysicsWorld world;
  const BodyId ground = MakeGround(world);
  const TestCar car = MakeTestCar(world, {0.0f, 2.0f, 0.0f}, EulerToQuat({0.0f, 0.0f, 30.0f}));
  PhysicsBody& body = car.Body(world);

  // From inside the cabin along the car's own down axis, leaving out the car itself.
  RayCastQuery q;
  q.origin = body.TransformPoint({0.0f, 1.3f, 0.0f});
  q.direction = body.TransformDirection(-kUp);
  // The ray starts inside the cabin, so without this the car could be its own nearest hit.
  q.ignoreBody = car.body;
  auto hit = world.RayCast(q);
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->body, ground);
  // The ray leans 30 degrees from the vertical, so it runs height / cos(30) to reach y 0. The
  // origin is at 2 + 1.3 * cos(30), about 3.13, which gives about 3.61 along the ray and 1.8
  // sideways.
  const float expected = q.origin.y / std::cos(glm::radians(30.0f));
  EXPECT_NEAR(hit->distance, expected, 1e-3f);
  EXPECT_NEAR(glm::distance(hit->point, q.origin + q.direction * expected), 0.0f, 1e-3f);
  EXPECT_GT(std::fabs(hit->point.x - q.origin.x), 1.0f) << "the ray leans with the car";

  // From above the car, the same ray hits the car unless it is skipped.
  q.origin = body.TransformPoint({0.0f, 4.0f, 0.0f});
  hit = world.RayCast(q);
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->body, ground);
  // A default BodyId skips no body. The query is otherwise the same, so the changed result comes
  // from this field alone.
  q.ignoreBody = BodyId{};
  hit = world.RayCast(q);
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->body, car.body);
}

TEST(RayCast, SeesTriggersUnlessLeftOut) {
  PhysicsWorld world;
  const BodyId ground = MakeGround(world);
  const BodyId zone = MakeTrigger(world, {0.0f, 1.0f, 0.0f}, {4.0f, 2.0f, 4.0f}, "In", 2);

  auto hit = world.RayCast(Down({0.0f, 10.0f, 0.0f}));
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->body, zone);
  EXPECT_TRUE(hit->isTrigger);
  EXPECT_EQ(hit->tag, "In");
  EXPECT_EQ(hit->colliderUserId, 100u);
  EXPECT_EQ(hit->layer, 2);
  // The zone's top face is at y 2 and the ray starts at y 10.
  EXPECT_NEAR(hit->distance, 8.0f, 1e-3f);

  RayCastQuery noTriggers = Down({0.0f, 10.0f, 0.0f});
  noTriggers.hitTriggers = false;
  EXPECT_EQ(world.RayCast(noTriggers)->body, ground);
  RayCastQuery masked = Down({0.0f, 10.0f, 0.0f});
  // Clears just the zone's layer bit; the ground's layer stays in the mask, so the ray passes the
  // zone and goes on to it.
  masked.layerMask = kAllLayers & ~LayerBit(2);
  EXPECT_EQ(world.RayCast(masked)->body, ground);
}

TEST(RayCast, HitsTriangleMeshesAndPlanes) {
  PhysicsWorld world;
  auto ramp = std::make_shared<TriangleMesh>();
  // A ramp that rises 2 over 10 along z. The body's position lifts it by another 1, so its surface
  // runs from y 1 at z 0 to y 3 at z 10.
  ramp->vertices = {{-5, 0, 0}, {5, 0, 0}, {-5, 2, 10}, {5, 2, 10}};
  // Two triangles share the edge between vertices 1 and 2. Both are wound so that their cross
  // product points up, along (0, 10, -2), the normal checked below.
  ramp->indices = {0, 2, 1, 1, 2, 3};
  BodySettings mesh;
  mesh.motion = MotionType::Static;
  ColliderSettings rampCollider = ColliderSettings::MakeMesh(ramp);
  rampCollider.tag = "Ramp";
  mesh.colliders = {rampCollider};
  mesh.position = {0.0f, 1.0f, 0.0f};
  world.CreateBody(mesh);
  BodySettings plane;
  plane.motion = MotionType::Static;
  plane.colliders = {ColliderSettings::MakePlane()};
  const BodyId floor = world.CreateBody(plane);

  auto hit = world.RayCast(Down({0.0f, 10.0f, 5.0f}));
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->tag, "Ramp");
  // Halfway along the ramp: 1 for the body plus 1 for half of the rise.
  EXPECT_NEAR(hit->point.y, 2.0f, 1e-3f);
  EXPECT_NEAR(glm::dot(hit->normal, glm::normalize(Vec3(0.0f, 10.0f, -2.0f))), 1.0f, 1e-3f);
  // The ramp begins at z 0, so this ray misses it and goes on to the plane.
  hit = world.RayCast(Down({0.0f, 10.0f, -5.0f}));
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->body, floor);
  EXPECT_NEAR(hit->point.y, 0.0f, 1e-3f);
}

// Totals for one other body over many steps; the world's event list covers a single step.
struct TriggerCount {
  int enter = 0, stay = 0, exit = 0;
};

// Adds the last step's events of `trigger` to `counts`; returns how many there were.
int CountFor(const PhysicsWorld& world, BodyId trigger, std::map<BodyId, TriggerCount>& counts) {
  int events = 0;
  for (const TriggerEvent& e : world.TriggerEvents()) {
    if (e.trigger.id != trigger) continue;
    ++events;
    // Creates the entry at a body's first event, so the size of the map tells how many different
    // bodies met the trigger.
    TriggerCount& c = counts[e.other.id];
    switch (e.kind) {
      case TriggerEventKind::Enter: ++c.enter; break;
      case TriggerEventKind::Stay: ++c.stay; break;
      case TriggerEventKind::Exit: ++c.exit; break;
    }
  }
  return events;
}

TEST(Trigger, ACompoundCarDrivingThroughGivesOneEnterStaysAndOneExit) {
  PhysicsWorld world;
  MakeGround(world);
  const BodyId gate = MakeTrigger(world, {0.0f, 1.0f, 12.0f}, {6.0f, 2.0f, 1.0f}, "Out");
  const TestCar car = MakeTestCar(world, {0.0f, -0.06f, 0.0f});
  Simulate(world, 0.5f);
  car.Rear(world, 300.0f, 0.0f);
  std::map<BodyId, TriggerCount> counts;
  bool insideSeen = false;
  // The step limit ends the loop if the car never gets through; the checks after the loop then
  // fail instead of the test hanging.
  for (int i = 0; i < 400 && car.Body(world).Position().z < 25.0f; ++i) {
    world.Step();
    EXPECT_LE(CountFor(world, gate, counts), 1) << "one event per pair and step, not one per collider";
    const float z = car.Body(world).Position().z;
    // Stays within 1.5 m of the gate's centre, where the long car surely overlaps it. Nearer the
    // ends of the overlap the enter or exit could fall a step earlier or later.
    if (z > 10.5f && z < 13.5f) {
      insideSeen = true;
      EXPECT_EQ(counts[car.body].enter, 1) << "inside at z " << z;
      EXPECT_EQ(counts[car.body].exit, 0) << "inside at z " << z;
    }
  }
  ASSERT_TRUE(insideSeen);
  ASSERT_EQ(counts.size(), 1u) << "only the car touched the gate";
  EXPECT_EQ(counts[car.body].enter, 1);
  EXPECT_EQ(counts[car.body].exit, 1);
  EXPECT_GT(counts[car.body].stay, 3);
}

TEST(Trigger, StaysWhileTheBodySleepsInsideAndExitsWhenItGoes) {
  PhysicsWorld world;
  MakeGround(world);
  const BodyId zone = MakeTrigger(world, {0.0f, 1.0f, 0.0f}, {8.0f, 2.0f, 8.0f}, "Stop");
  const TestCar car = MakeTestCar(world, {0.0f, -0.06f, 0.0f});
  Simulate(world, 4.0f);
  ASSERT_TRUE(car.Body(world).IsSleeping());
  EXPECT_NEAR(car.Body(world).Position().y, -0.06f, 0.005f) << "wheels stand on the ground, not on the trigger";
  // One more step with the car already asleep: the list must hold this step's Stay, although
  // nothing moves.
  world.Step();
  ASSERT_EQ(world.TriggerEvents().size(), 1u);
  EXPECT_EQ(world.TriggerEvents()[0].kind, TriggerEventKind::Stay);
  EXPECT_EQ(world.TriggerEvents()[0].trigger.id, zone);
  EXPECT_EQ(world.TriggerEvents()[0].trigger.userId, 99u);
  EXPECT_EQ(world.TriggerEvents()[0].other.userId, 7u);

  // Disabling counts as leaving. The next step reports one Exit and the step after it nothing, and
  // enabling again starts with a new Enter rather than a Stay.
  car.Body(world).SetEnabled(false);
  world.Step();
  ASSERT_EQ(world.TriggerEvents().size(), 1u);
  EXPECT_EQ(world.TriggerEvents()[0].kind, TriggerEventKind::Exit);
  world.Step();
  EXPECT_TRUE(world.TriggerEvents().empty());

  car.Body(world).SetEnabled(true);
  world.Step();
  ASSERT_EQ(world.TriggerEvents().size(), 1u);
  EXPECT_EQ(world.TriggerEvents()[0].kind, TriggerEventKind::Enter);
}

TEST(Trigger, RespectsTheLayerMatrixAndIgnoresStaticBodies) {
  PhysicsWorld world;
  // Without gravity the bodies stay where they are made, overlapping the zone.
  world.SetGravity(Vec3{0.0f});
  const BodyId zone = MakeTrigger(world, {0.0f, 0.0f, 0.0f}, {4.0f, 4.0f, 4.0f}, "Zone", 3);
  world.SetLayerCollision(3, 6, false);
  BodySettings s;
  s.mass = 1.0f;
  s.colliders = {ColliderSettings::MakeBox({1.0f, 1.0f, 1.0f})};
  s.layer = 6;
  world.CreateBody(s);  // masked out by the matrix
  // Back to a layer that the matrix lets through, so that for the next two bodies the motion type
  // alone decides.
  s.layer = 0;
  s.motion = MotionType::Static;
  world.CreateBody(s);  // static bodies do not report
  s.motion = MotionType::Kinematic;
  const BodyId kinematic = world.CreateBody(s);
  world.Step();
  // Three bodies overlap the zone and one is reported, which covers both exclusions at once.
  ASSERT_EQ(world.TriggerEvents().size(), 1u);
  EXPECT_EQ(world.TriggerEvents()[0].trigger.id, zone);
  EXPECT_EQ(world.TriggerEvents()[0].other.id, kinematic);
}

}  // namespace
}  // namespace engine::physics::test
