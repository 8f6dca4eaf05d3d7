// Static colliders that sat unchanged for many steps (which the service then passes over) must
// still bring their bodies in line with any later change to what the body is made from.
#include <functional>
#include <optional>

#include "engine/core/Log.h"
#include "tests/engine/physicsscene/SceneFixture.h"

namespace engine::test {
namespace {

// Each test lets a static collider sit through several quiet steps, changes something its body is
// made from, steps again and looks at the physics world from outside. MakeWall builds the collider
// on a child object, so changes can come from the parent, the child or the collider itself. Down
// then reports what a vertical ray meets, which shows the body as the world holds it rather than
// the component's fields. A change counts only after a step has run, so every check follows Steps
// or an app run.
class StaticChanges : public PhysicsScene {
 protected:
  // A 2 m box whose top face is at y = 2, on a child "Wall" of a plain "Group" at x.
  struct Wall {
    Object* group;
    Object* wall;
    BoxCollider* box;
  };
  // The wall's centre is 1 m above the group and the box is 2 m high, so it spans y = 0 to 2 and x
  // - 1 to x + 1. The returned pointers refer to objects the app holds.
  Wall MakeWall(float x) {
    Object& group = app.CreateObject("Group");
    group.transform().SetPosition({x, 0.0f, 0.0f});
    Object& wall = app.CreateObject("Wall");
    wall.transform().SetParent(&group.transform());
    wall.transform().SetLocalPosition({0.0f, 1.0f, 0.0f});
    auto& box = wall.AddComponent<BoxCollider>();
    box.size = Vec3{2.0f};
    return Wall{&group, &wall, &box};
  }
  // The name of what a ray straight down at (x, 0) hits first, and the height of the hit.
  struct Seen {
    std::string name;
    float y = 0.0f;
    // Null when the collider hit is static.
    const Rigidbody* rigidbody = nullptr;
  };
  // The ray starts at y = 10, so only surfaces below that height are found. It runs at z = 0, and
  // an empty result means it hit nothing at all.
  std::optional<Seen> Down(float x, bool hitTriggers = true) {
    auto hit = Physics::Raycast({x, 10.0f, 0.0f}, -kUp, Physics::kInfinity, Physics::kDefaultRaycastLayers, hitTriggers);
    if (!hit) return std::nullopt;
    return Seen{hit->collider->name(), hit->point.y, hit->rigidbody};
  }
};

TEST_F(StaticChanges, TheBodyFollowsEachChangeMadeAfterQuietSteps) {
  Ground();
  struct Case {
    const char* what;
    std::function<void(Wall&)> change;
    float rayX;  // m, from the group's first place
    const char* name;
    float y;  // m
    // Whether the hit must report a Rigidbody; just the last two cases turn the static wall into
    // part of one.
    bool onBody = false;
  };
  const Case cases[] = {
      {"moved by its parent", [](Wall& w) { w.group->transform().Translate({5.0f, 0.0f, 0.0f}); }, 5.0f, "Wall",
       2.0f},
      {"left behind when its parent moves", [](Wall& w) { w.group->transform().Translate({5.0f, 0.0f, 0.0f}); },
       0.0f, "Ground", 0.0f},
      {"stretched by its parent's scale", [](Wall& w) { w.group->transform().SetLocalScale({1.0f, 2.0f, 1.0f}); },
       0.0f, "Wall", 4.0f},
      {"turned by its parent", [](Wall& w) { w.group->transform().SetEulerAngles({0.0f, 0.0f, 90.0f}); }, -1.5f,
       "Wall", 1.0f},
      {"resized", [](Wall& w) { w.box->size = {2.0f, 4.0f, 2.0f}; }, 0.0f, "Wall", 3.0f},
      {"centre moved", [](Wall& w) { w.box->center = {3.0f, 0.0f, 0.0f}; }, 3.0f, "Wall", 2.0f},
      {"centre moved away", [](Wall& w) { w.box->center = {3.0f, 0.0f, 0.0f}; }, 0.0f, "Ground", 0.0f},
      {"own transform moved", [](Wall& w) { w.wall->transform().SetLocalPosition({0.0f, 2.0f, 0.0f}); }, 0.0f,
       "Wall", 3.0f},
      {"disabled", [](Wall& w) { w.box->SetEnabled(false); }, 0.0f, "Ground", 0.0f},
      {"disabled for a step and enabled",
       [this](Wall& w) {
         // The step between the two calls makes the service run once with the box disabled;
         // without it the flag would be back before any step could notice.
         w.box->SetEnabled(false);
         Steps(1);
         w.box->SetEnabled(true);
       },
       0.0f, "Wall", 2.0f},
      {"deactivated for a step and activated",
       [this](Wall& w) {
         w.group->SetActive(false);
         Steps(1);
         w.group->SetActive(true);
         // Resized after the activation with no step between, so one step must pick up both. A
         // height of 4 m around a centre at y = 1 puts the top at 3.
         w.box->size = {2.0f, 4.0f, 2.0f};
       },
       0.0f, "Wall", 3.0f},
      {"put on the layer rays leave out", [](Wall& w) { w.wall->SetLayer(Physics::kIgnoreRaycastLayer); }, 0.0f,
       "Ground", 0.0f},
      {"reparented under a Rigidbody",
       [this](Wall& w) {
         Object& carrier = app.CreateObject("Carrier");
         // 30 m along z keeps the carrier well away from the ray, and being kinematic keeps it
         // from falling.
         carrier.transform().SetPosition(w.group->transform().position() + Vec3(0.0f, 0.0f, 30.0f));
         carrier.AddComponent<Rigidbody>().isKinematic = true;
         Steps(1);
         // The case expects the wall under the same ray at the same height, so this reparenting
         // has to leave its world position alone.
         w.wall->transform().SetParent(&carrier.transform());
       },
       0.0f, "Wall", 2.0f, true},
      {"given a Rigidbody above it",
       [](Wall& w) { w.group->AddComponent<Rigidbody>().isKinematic = true; }, 0.0f, "Wall", 2.0f, true},
  };
  float x = -100.0f;  // each case on a wall of its own, 12 m apart on the ground
  for (const Case& c : cases) {
    // Advanced before use, so the first wall stands at x = -88. The largest shift in the table is
    // 5 m, which with the 1 m half width stays clear of the next wall.
    x += 12.0f;
    Wall w = MakeWall(x);
    Steps(5);
    // Proves the wall was there beforehand, so a later \"Ground\" comes from the change.
    ASSERT_EQ(Down(x)->name, "Wall") << c.what;
    c.change(w);
    // One step has to be enough for any of the changes.
    Steps(1);
    // Aimed relative to the wall's first place. With the parent turned 90 degrees about z, the
    // centre goes from (0, 1) to (-1, 0), so the ray at -1.5 meets the top at y = 1.
    const std::optional<Seen> seen = Down(x + c.rayX);
    ASSERT_TRUE(seen) << c.what;
    EXPECT_EQ(seen->name, c.name) << c.what;
    EXPECT_NEAR(seen->y, c.y, 1e-3f) << c.what;
    EXPECT_EQ(seen->rigidbody != nullptr, c.onBody) << c.what;
  }
}

TEST_F(StaticChanges, ATriggerFlagFlippedAfterQuietStepsIsSeenByRaysAndBodies) {
  Ground();
  Wall w = MakeWall(0.0f);
  Steps(5);
  w.box->isTrigger = true;
  Steps(1);
  EXPECT_EQ(Down(0.0f, false)->name, "Ground") << "a ray told to pass triggers goes through";
  EXPECT_EQ(Down(0.0f, true)->name, "Wall");
  // A 0.5 m box rests with its centre 0.25 m above whatever holds it: 0.25 on the ground, 2.25 on
  // the wall.
  Object& box = DynamicBox("Box", {0.0f, 3.0f, 0.0f}, 10.0f, Vec3{0.5f});
  app.RunSeconds(1.5);
  EXPECT_NEAR(box.transform().position().y, 0.25f, 0.02f) << "falls through the trigger onto the ground";

  w.box->isTrigger = false;
  // The box lies inside the wall's volume at this point, so it is lifted out before a step runs
  // with the wall solid again.
  box.GetComponent<Rigidbody>()->Teleport({0.0f, 3.0f, 0.0f}, QuatIdentity());
  app.RunSeconds(1.5);
  EXPECT_NEAR(box.transform().position().y, 2.25f, 0.02f) << "lands on the wall once it is solid again";
}

TEST_F(StaticChanges, AStaticColliderJoinsABodyAddedAboveItAndIsStaticAgainWhenTheBodyGoes) {
  Wall w = MakeWall(0.0f);
  Steps(5);
  const std::size_t bodies = PhysicsService::Get().world().BodyCount();
  auto& rb = w.group->AddComponent<Rigidbody>();
  // There is no ground in this test, and gravity would pull the wall away from the height being
  // checked.
  rb.useGravity = false;
  rb.SetVelocity({0.0f, 0.0f, 5.0f});
  // Ten steps at 5 m/s must carry the wall 1 m, which is 0.02 s a step.
  Steps(10);
  EXPECT_EQ(PhysicsService::Get().world().BodyCount(), bodies) << "the static body gave way to the Rigidbody's";
  EXPECT_EQ(w.box->bodyId(), rb.bodyId());
  EXPECT_NEAR(w.wall->transform().position().z, 1.0f, 1e-3f) << "carried by the body";

  app.Destroy(rb);
  // The frame and the steps after it let the removal take effect before the bodies are counted
  // again; rb is not used past this point.
  app.RunFrames(1);
  Steps(5);
  EXPECT_EQ(PhysicsService::Get().world().BodyCount(), bodies);
  const float z = w.wall->transform().position().z;
  Steps(5);
  // Compared exactly, since a static collider must not drift even by a rounding error.
  EXPECT_EQ(w.wall->transform().position().z, z) << "static again";
  // Down looks along z = 0, but the wall has been carried off, so the ray is cast at the z where
  // it stopped.
  auto hit = Physics::Raycast({0.0f, 10.0f, z}, -kUp);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, w.wall);
  EXPECT_EQ(hit->rigidbody, nullptr);
}

TEST_F(StaticChanges, MeshAndRampCollidersEditedInPlaceAreRebuilt) {
  Object& road = Place(R"({"name": "Road", "components": [
      {"type": "MeshCollider", "vertices": [[-5, 0, -5], [5, 0, -5], [-5, 0, 5], [5, 0, 5]],
       "indices": [0, 2, 1, 1, 2, 3]}]})");
  Object& ramp = Place(R"({"name": "Ramp", "position": [20, 0, 0], "components": [
      {"type": "RampCollider", "size": [4, 1, 10]}]})");
  Steps(5);
  EXPECT_NEAR(Down(0.0f)->y, 0.0f, 1e-3f);
  EXPECT_NEAR(Down(20.0f)->y, 0.0f, 1e-3f) << "half way up a ramp whose centre is at 0";

  auto& mesh = *road.GetComponent<MeshCollider>();
  for (Vec3& v : mesh.vertices) v.y = 1.0f;
  // The ramp grows evenly about its centre, so the height half way up stays 0; only the centre
  // moved below shifts it to 1.5.
  ramp.GetComponent<RampCollider>()->size.y = 3.0f;
  Steps(1);
  EXPECT_NEAR(Down(0.0f)->y, 1.0f, 1e-3f);
  EXPECT_NEAR(Down(20.0f)->y, 0.0f, 1e-3f);
  ramp.GetComponent<RampCollider>()->center.y = 1.5f;
  // A 2 m box centred at y = 2 has its top at 3, above the mesh surface now at 1, so the ray must
  // meet the box first.
  mesh.boxes.push_back(MeshBox{{0.0f, 2.0f, 0.0f}, Vec3{2.0f}, QuatIdentity()});
  Steps(1);
  EXPECT_NEAR(Down(0.0f)->y, 3.0f, 1e-3f);
  EXPECT_NEAR(Down(20.0f)->y, 1.5f, 1e-3f);
}

TEST_F(StaticChanges, AFaultIsLoggedOnceWhileItLastsAndAgainWhenItComesBack) {
  Ground();
  Wall w = MakeWall(0.0f);
  int errors = 0;
  Log::SetSink([&errors](LogLevel level, std::string_view) { errors += level == LogLevel::Error ? 1 : 0; });
  Steps(5);
  w.box->size.x = 0.0f;
  Steps(5);
  EXPECT_EQ(errors, 1);
  EXPECT_EQ(Down(0.0f)->name, "Ground") << "left out while it cannot be built";
  w.box->size.x = 2.0f;
  Steps(5);
  EXPECT_EQ(Down(0.0f)->name, "Wall");
  // Negative zero compares equal to zero, so it is the same fault returning after a good spell and
  // must be logged a second time.
  w.box->size.x = -0.0f;
  Steps(5);
  // The sink holds a reference to the local counter, so it is taken off before the function ends.
  Log::SetSink(nullptr);
  EXPECT_EQ(errors, 2);
  EXPECT_EQ(Down(0.0f)->name, "Ground");
}

}  // namespace
}  // namespace engine::test
