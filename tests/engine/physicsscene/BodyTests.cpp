// Rigid bodies and static colliders bound to objects: poses flow both ways, bodies follow the
// objects' life (inactive, destroyed), and settings written at run time reach the body.
#include "engine/physics/PhysicsBody.h"
#include "tests/engine/physicsscene/SceneFixture.h"

namespace engine::test {
namespace {

using BodyBinding = PhysicsScene;

// Gravity near 9.8 takes the box down about 0.44 m in the first 0.3 s, to y near 2.56 and a speed
// near 2.9 m/s, so both early bounds are passed with room. The heading is set before the first
// frame, which makes the later angle check cover the whole trip: transform to body, fall, landing,
// and back.
TEST_F(BodyBinding, ABoxFallsOntoStaticGroundAndItsObjectFollows) {
  Ground();
  Object& box = DynamicBox("Box", {0.0f, 3.0f, 0.0f});
  box.transform().SetEulerAngles({0.0f, 30.0f, 0.0f});
  app.RunSeconds(0.3);
  const float fallingY = box.transform().position().y;
  EXPECT_LT(fallingY, 2.8f) << "the frame loop steps the world and writes the pose back";
  EXPECT_LT(box.GetComponent<Rigidbody>()->velocity().y, -1.0f);
  // The remaining fall takes under half a second. The rest of the three seconds is there for the
  // contact to settle and the body to drop off to sleep, which the last two checks depend on.
  app.RunSeconds(3.0);
  EXPECT_NEAR(box.transform().position().y, 0.5f, 0.02f) << "resting on the ground's top face";
  EXPECT_NEAR(box.transform().position().x, 0.0f, 0.01f);
  EXPECT_NEAR(box.transform().eulerAngles().y, 30.0f, 0.5f) << "a flat landing keeps the heading";
  EXPECT_LT(glm::length(box.GetComponent<Rigidbody>()->velocity()), 0.01f);
  EXPECT_TRUE(box.GetComponent<Rigidbody>()->IsSleeping());
}

TEST_F(BodyBinding, MovingTheTransformTeleportsTheBody) {
  Ground();
  Object& box = DynamicBox("Box", {0.0f, 0.5f, 0.0f});
  app.RunSeconds(0.5);
  box.transform().SetPosition({20.0f, 4.0f, -3.0f});
  // One step is enough to show the order of work: the new transform must be taken into the body
  // before the step moves it. Gravity then lowers y by about 4 mm (9.8 * 0.02 * 0.02), while x and
  // z keep the written values.
  Steps(1);
  EXPECT_NEAR(box.transform().position().x, 20.0f, 1e-3f);
  EXPECT_LT(box.transform().position().y, 4.0f) << "falls from where it was put";
  EXPECT_NEAR(box.GetComponent<Rigidbody>()->position().z, -3.0f, 1e-3f);
  // Teleport puts the body there at once, for rays cast before the next step.
  box.GetComponent<Rigidbody>()->Teleport({-7.0f, 0.5f, 0.0f}, QuatIdentity());
  auto hit = Physics::Raycast({-7.0f, 5.0f, 0.0f}, -kUp);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, &box);
}

TEST_F(BodyBinding, DeactivatingAnObjectTakesItsBodyOutAndReactivatingBringsItBack) {
  Ground();
  Object& box = DynamicBox("Box", {0.0f, 0.5f, 0.0f});
  Object& wall = app.CreateObject("Wall");
  wall.transform().SetPosition({5.0f, 1.0f, 0.0f});
  wall.AddComponent<BoxCollider>().size = {1.0f, 2.0f, 1.0f};
  app.RunSeconds(0.5);
  auto& rb = *box.GetComponent<Rigidbody>();
  // Counted after half a second of frames, so ground, box and wall are all in the number that the
  // later counts are compared with.
  const std::size_t bodies = PhysicsService::Get().world().BodyCount();

  // A copy of the resting position, compared exactly further down. No tolerance is needed, because
  // nothing may write to the transform while the object is inactive.
  const Vec3 rest = box.transform().position();
  box.SetActive(false);
  wall.SetActive(false);
  EXPECT_EQ(HitBelow({0.0f, 5.0f, 0.0f})->name(), "Ground") << "out of the world at once";
  EXPECT_EQ(HitBelow({5.0f, 5.0f, 0.0f})->name(), "Ground");
  rb.SetVelocity({0.0f, 0.0f, 2.0f});  // kept while out of the world
  app.RunSeconds(1.0);
  EXPECT_EQ(box.transform().position(), rest) << "an inactive body does not move";
  // Two objects are inactive but the count falls by one. The box's dynamic body is still counted
  // while it is out of reach of rays, whereas the wall has no Rigidbody and its static body goes.
  EXPECT_EQ(PhysicsService::Get().world().BodyCount(), bodies - 1) << "the static wall's body is gone";

  box.SetActive(true);
  wall.SetActive(true);
  EXPECT_EQ(HitBelow({0.0f, 5.0f, 0.0f}), &box);
  EXPECT_EQ(HitBelow({5.0f, 5.0f, 0.0f}), &wall);
  EXPECT_EQ(PhysicsService::Get().world().BodyCount(), bodies);
  // Ten steps of 0.02 s at 2 m/s cover at most 0.4 m. The bound of 0.1 m leaves room for friction
  // with the ground.
  Steps(10);
  EXPECT_GT(box.transform().position().z, 0.1f) << "the velocity set while inactive applies";
}

TEST_F(BodyBinding, DestroyedObjectsAndComponentsLeaveTheWorld) {
  Ground();
  Steps(1);
  // The baseline is read after a step, with the ground alone in the scene. The three objects that
  // follow add one body apiece, and the count must come back to this number.
  const std::size_t ground = PhysicsService::Get().world().BodyCount();
  Object& a = DynamicBox("A", {0.0f, 0.5f, 0.0f});
  Object& b = DynamicBox("B", {3.0f, 0.5f, 0.0f});
  Object& wall = app.CreateObject("Wall");
  wall.AddComponent<BoxCollider>();
  wall.transform().SetPosition({-3.0f, 0.5f, 0.0f});
  app.RunFrames(2);
  ASSERT_EQ(PhysicsService::Get().world().BodyCount(), ground + 3);
  app.Destroy(a);
  // Here the component goes and the Wall object stays, so the ray cast at x = -3 at the end must
  // pass through where the wall still stands and reach the ground.
  app.Destroy(*wall.GetComponent<BoxCollider>());
  app.DestroyImmediate(b);
  // Destroy is the deferred form, unlike DestroyImmediate, so frames have to run before the bodies
  // of A and the wall can be expected to be gone.
  app.RunFrames(3);
  EXPECT_EQ(PhysicsService::Get().world().BodyCount(), ground);
  EXPECT_EQ(HitBelow({-3.0f, 5.0f, 0.0f})->name(), "Ground");
}

TEST_F(BodyBinding, SettingsWrittenAtRunTimeReachTheBody) {
  // With no gravity and no ground, drag is what changes the velocity between the two readings
  // below, so its effect can be worked out exactly.
  Physics::SetGravity(Vec3{0.0f});
  Object& box = DynamicBox("Box", {0.0f, 0.0f, 0.0f}, 5.0f);
  auto& rb = *box.GetComponent<Rigidbody>();
  rb.SetVelocity({10.0f, 0.0f, 0.0f});
  Steps(1);
  rb.drag = 2.0f;
  rb.mass = 80.0f;
  rb.SetCenterOfMass({0.0f, -0.25f, 0.0f});
  box.SetLayer(6);
  const float before = rb.velocity().x;
  Steps(1);
  // Drag takes the fraction drag * step off the velocity in one step of 0.02 s: 1 - 2 * 0.02 =
  // 0.96, so 10 m/s would become 9.6. A step of another length would change this expected value.
  EXPECT_NEAR(rb.velocity().x, before * (1.0f - 2.0f * 0.02f), 1e-4f);
  EXPECT_EQ(rb.body()->Mass(), 80.0f);
  EXPECT_EQ(rb.body()->Layer(), 6);
  EXPECT_EQ(rb.body()->CenterOfMass(), Vec3(0.0f, -0.25f, 0.0f));
  rb.ResetCenterOfMass();
  // The reset needs a step before it can be read from the body. The centre then returns to the
  // origin, the middle of the box.
  Steps(1);
  EXPECT_EQ(rb.body()->CenterOfMass(), Vec3(0.0f));
}

TEST_F(BodyBinding, WithoutGravityABodyFloats) {
  Object& box = DynamicBox("Box", {0.0f, 2.0f, 0.0f});
  box.GetComponent<Rigidbody>()->useGravity = false;
  Object& falling = DynamicBox("Falling", {5.0f, 2.0f, 0.0f});
  // There is no ground here, so the second box acts as the control: in one second it drops about
  // 4.9 m, from 2 to near -2.9. Without it, a world with no gravity at all would pass too.
  app.RunSeconds(1.0);
  EXPECT_NEAR(box.transform().position().y, 2.0f, 1e-3f);
  EXPECT_LT(falling.transform().position().y, -2.0f);
}

TEST_F(BodyBinding, AKinematicBodySweptByMovePositionPushesADynamicOne) {
  Ground();
  Object& pusher = DynamicBox("Pusher", {-3.0f, 0.5f, 0.0f});
  auto& kinematic = *pusher.GetComponent<Rigidbody>();
  kinematic.isKinematic = true;
  Object& box = DynamicBox("Box", {0.0f, 0.5f, 0.0f});
  Steps(10);
  // A target is given for one step at a time, so MovePosition and Steps must stay paired. The
  // targets run from -2.96 to 1.0. With boxes 1 m wide the faces meet near x = -1, after 50 steps,
  // and the other 50 push the box to about x = 2.
  for (int i = 1; i <= 100; ++i) {
    kinematic.MovePosition({-3.0f + 0.04f * static_cast<float>(i), 0.5f, 0.0f});  // 2 m/s
    Steps(1);
  }
  EXPECT_NEAR(pusher.transform().position().x, 1.0f, 1e-3f) << "the kinematic body ends where it was sent";
  EXPECT_GT(box.transform().position().x, 1.5f) << "and pushed the box ahead of it";
  EXPECT_LT(glm::length(kinematic.velocity()), 1e-6f) << "a sweep leaves no velocity behind";
}

TEST_F(BodyBinding, ChangingTheCollidersUnderABodyRebuildsItAndKeepsItsMotion) {
  Physics::SetGravity(Vec3{0.0f});
  Object& body = app.CreateObject("Body");
  // The Rigidbody is added while the object has no collider. The collider arrives later on a child
  // object, and the velocity set before the first step must survive until the body is complete.
  auto& rb = body.AddComponent<Rigidbody>();
  Object& partA = app.CreateObject("A");
  partA.transform().SetParent(&body.transform());
  partA.AddComponent<BoxCollider>();
  rb.SetVelocity({0.0f, 0.0f, 3.0f});
  Steps(5);
  ASSERT_EQ(rb.body()->ColliderCount(), 1u);

  Object& partB = app.CreateObject("B");
  partB.transform().SetParent(&body.transform());
  partB.transform().SetLocalPosition({0.0f, 0.0f, 2.0f});
  partB.AddComponent<BoxCollider>().size = {1.0f, 1.0f, 2.0f};
  Steps(1);
  // An assertion that stops the test, because Collider(1) is read below and would be out of range
  // with fewer than two colliders.
  ASSERT_EQ(rb.body()->ColliderCount(), 2u);
  EXPECT_NEAR(rb.velocity().z, 3.0f, 1e-4f);
  EXPECT_EQ(rb.body()->Collider(1).localPosition, Vec3(0.0f, 0.0f, 2.0f));

  // Reparenting a collider away from the body makes it static where it stands.
  partB.transform().SetParent(nullptr);
  Steps(1);
  EXPECT_EQ(rb.body()->ColliderCount(), 1u);
  // Read after the step that splits the part off. Had it stayed with the body, ten more steps at 3
  // m/s would carry it 0.6 m further, so an exact match shows that it no longer follows.
  const Vec3 left = partB.transform().position();
  Steps(10);
  EXPECT_EQ(partB.transform().position(), left);
  auto hit = Physics::Raycast(left + Vec3(0.0f, 5.0f, 0.0f), -kUp);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, &partB);
  EXPECT_EQ(hit->rigidbody, nullptr);
}

// The service is found again quickly after the first look-up; each App still has its own.
TEST(PhysicsServiceLookUp, AnAppAfterAnotherStartsWithoutTheFirstOnesService) {
  // The second pass is the one that can catch a remembered pointer: the first App is destroyed at
  // the end of its pass, and a look-up that still held its service would not give null.
  for (int run = 0; run < 2; ++run) {
    App app;
    EXPECT_EQ(PhysicsService::Find(), nullptr) << "run " << run;
    // Get creates the service when the App has none, while Find just looks, so the null check has
    // to come before this call.
    PhysicsService& service = PhysicsService::Get();
    EXPECT_EQ(PhysicsService::Find(), &service);
    EXPECT_EQ(&PhysicsService::Get(), &service);
  }
  EXPECT_EQ(PhysicsService::Find(), nullptr) << "no App, no service";
}

}  // namespace
}  // namespace engine::test
