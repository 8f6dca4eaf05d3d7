// Ray casts through the bound world and the layer collision matrix.
#include "engine/physics/PhysicsBody.h"
#include "tests/engine/physicsscene/SceneFixture.h"

namespace engine::test {
namespace {

using Queries = PhysicsScene;

TEST_F(Queries, RaysSeeTriggersUnlessMaskedOrToldNotTo) {
  Ground();
  Object& zone = TriggerBox("Zone", {0.0f, 1.0f, 0.0f}, {4.0f, 2.0f, 4.0f}, "In");
  zone.SetLayer(3);
  struct Case {
    const char* name;
    std::uint32_t mask;
    bool hitTriggers;
    const char* expected;
  };
  // The zone's top at y = 2 hides the ground from a ray coming down. The rows vary the mask and
  // the trigger flag, and the tag shows which of the two surfaces answered.
  const Case cases[] = {
      {"default", Physics::kDefaultRaycastLayers, true, "In"},
      {"triggers left out", Physics::kDefaultRaycastLayers, false, "Ground"},
      {"layer masked", Physics::kAllLayers & ~Physics::LayerBit(3), true, "Ground"},
      {"only that layer", Physics::LayerBit(3), true, "In"},
  };
  for (const Case& c : cases) {
    // The direction has length 3, so these hits also show that the caller need not pass a unit
    // vector.
    auto hit = Physics::Raycast({0.0f, 10.0f, 0.0f}, {0.0f, -3.0f, 0.0f}, Physics::kInfinity, c.mask, c.hitTriggers);
    ASSERT_TRUE(hit) << c.name;
    EXPECT_EQ(hit->tag, c.expected) << c.name;
  }
  auto hit = Physics::Raycast({0.0f, 10.0f, 0.0f}, -kUp);
  EXPECT_EQ(hit->collider, &zone);
  EXPECT_TRUE(hit->isTrigger);
  // From y = 10 down to the zone's top at y = 2. The distance is in metres along the ray.
  EXPECT_NEAR(hit->distance, 8.0f, 1e-3f);
  EXPECT_NEAR(hit->point.y, 2.0f, 1e-3f);
  EXPECT_NEAR(hit->normal.y, 1.0f, 1e-3f);

  zone.SetLayer(Physics::kIgnoreRaycastLayer);
  Steps(1);
  EXPECT_EQ(Physics::Raycast({0.0f, 10.0f, 0.0f}, -kUp)->tag, "Ground") << "the default mask leaves layer 2 out";
  // The ray ends at y = 5, well above the ground.
  EXPECT_EQ(Physics::Raycast({0.0f, 10.0f, 0.0f}, -kUp, 5.0f), std::nullopt) << "too short";
  EXPECT_EQ(Physics::Raycast({0.0f, 10.0f, 0.0f}, Vec3{0.0f}), std::nullopt) << "no direction";
}

TEST_F(Queries, RaysFromACarSkipItsBodyAndTheTriggersItCarries) {
  Ground();
  Object& marking = app.CreateObject("Marking");
  marking.SetTag("CFTC");
  marking.transform().SetPosition({0.0f, 0.005f, 1.8f});
  marking.AddComponent<BoxCollider>().size = {3.0f, 0.01f, 0.2f};
  // The template is a temporary, destroyed at the end of this statement, so the copy must not
  // depend on it afterwards.
  Object& car = Instantiate(*ReadObjectDocumentText(CarTemplateText(), "CarBase.json"));
  car.transform().SetPosition({0.0f, -0.06f, 0.0f});
  Object& sensor = app.CreateObject("Sensor");
  sensor.transform().SetParent(&car.transform());
  sensor.transform().SetLocalPosition({0.0f, 1.6f, 1.8f});
  sensor.AddComponent<BoxCollider>().isTrigger = true;
  app.RunSeconds(1.0);
  const Rigidbody* rb = car.GetComponent<Rigidbody>();
  // Computed after the car has settled, from its final pose. The point lies over the sensor, the
  // chassis and the marking, so the three casts below peel off one layer after another.
  const Vec3 above = car.transform().TransformPoint({0.0f, 3.0f, 1.8f});

  auto hit = Physics::Raycast(above, -car.transform().up());
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, &sensor);
  EXPECT_EQ(hit->rigidbody, rb);
  hit = Physics::Raycast(above, -car.transform().up(), Physics::kInfinity, Physics::kDefaultRaycastLayers, false);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->name(), "Chassis") << "the compound reports the collider's own object";
  EXPECT_EQ(hit->rigidbody, rb);

  // Passing the Rigidbody leaves out its colliders and the trigger it carries, even with triggers
  // switched on, so the ray goes on to the marking under the car.
  hit = Physics::Raycast(above, -car.transform().up(), Physics::kInfinity, Physics::kDefaultRaycastLayers, true, rb);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, &marking);
  EXPECT_EQ(hit->tag, "CFTC");
  EXPECT_EQ(hit->rigidbody, nullptr);
  // The marking's top is at 0.005 + 0.005 = 0.01 m.
  EXPECT_NEAR(hit->distance, above.y - 0.01f, 0.02f) << "measured from the first origin";

  // The judge's rays start at points under the car and point along their own down axis.
  Object* front = car.FindPath("RayFront");
  hit = Physics::Raycast(front->transform().position(), -front->transform().up());
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->tag, "CFTC");
  Object* back = car.FindPath("RayBack");
  EXPECT_EQ(Physics::Raycast(back->transform().position(), -back->transform().up())->tag, "Ground");
}

TEST_F(Queries, MeshCollidersFromBoxesAndTrianglesReportTheirObjectsLiveTag) {
  Object& road = Place(R"({"name": "Road", "tag": "Road", "position": [0, 0, 50], "components": [
      {"type": "MeshCollider",
       "boxes": [{"center": [0, -0.1, 0], "size": [8, 0.2, 100]},
                 {"center": [4.2, 0.075, 0], "size": [0.4, 0.15, 100]},
                 {"center": [-4.2, 0.075, 0], "size": [0.4, 0.15, 100], "rotation": [0, 0, 0]}],
       "vertices": [[10, 0, -5], [20, 0, -5], [10, 0, 5]], "indices": [0, 2, 1]}]})");
  struct Case {
    Vec3 from;
    float height;
  };
  // The object stands at z = 50, so its boxes run from z = 0 to 100. The kerbs' tops are at 0.075
  // + 0.075 = 0.15. The last ray meets the triangle at local x = 12, z = 0, inside its slanted
  // edge, where x + z = 15.
  const Case cases[] = {{{0.0f, 5.0f, 20.0f}, 0.0f}, {{4.2f, 5.0f, 70.0f}, 0.15f}, {{-4.2f, 5.0f, 1.0f}, 0.15f},
                        {{12.0f, 5.0f, 50.0f}, 0.0f}};
  for (const Case& c : cases) {
    auto hit = Physics::Raycast(c.from, -kUp);
    ASSERT_TRUE(hit) << c.from.x << ", " << c.from.z;
    EXPECT_NEAR(hit->point.y, c.height, 1e-3f) << c.from.x << ", " << c.from.z;
    EXPECT_EQ(hit->collider, &road);
    EXPECT_EQ(hit->tag, "Road");
  }
  // Local x = 19, z = 4 adds up to 23, beyond the slanted edge at 15 but still within the
  // triangle's bounding box, so a test against bounds alone would wrongly hit.
  EXPECT_EQ(Physics::Raycast({19.0f, 5.0f, 54.0f}, -kUp), std::nullopt) << "outside the triangle";
  road.SetTag("Line");
  EXPECT_EQ(Physics::Raycast({0.0f, 5.0f, 20.0f}, -kUp)->tag, "Line") << "the tag is read when the ray hits";

  // A bad mesh is left out with an error, and the world goes on.
  road.GetComponent<MeshCollider>()->indices = {0, 1};
  // With the boxes gone and two indices unable to form a triangle, the mesh has nothing valid
  // left, and the ray must find nothing.
  road.GetComponent<MeshCollider>()->boxes.clear();
  Steps(1);
  EXPECT_EQ(Physics::Raycast({0.0f, 5.0f, 20.0f}, -kUp), std::nullopt);
}

TEST_F(Queries, TheLayerMatrixDecidesWhatCollides) {
  Object& ground = Ground();
  ground.SetLayer(9);
  Object& ghost = DynamicBox("Ghost", {0.0f, 2.0f, 0.0f});
  ghost.SetLayer(8);
  Object& solid = DynamicBox("Solid", {3.0f, 2.0f, 0.0f});
  Physics::IgnoreLayerCollision(8, 9);
  // Asked with the layers the other way round, since the setting belongs to the pair and not to an
  // order.
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 8));
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(0, 9));
  app.RunSeconds(1.5);
  EXPECT_LT(ghost.transform().position().y, -1.0f) << "falls through";
  // The control: this box is not on layer 8, so it must still land on the same ground that the
  // ghost falls through.
  EXPECT_NEAR(solid.transform().position().y, 0.5f, 0.02f);
  Physics::IgnoreLayerCollision(8, 9, false);
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 9));
}

}  // namespace
}  // namespace engine::test
