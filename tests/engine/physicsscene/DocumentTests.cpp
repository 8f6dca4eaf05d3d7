// The physics components in documents: every authored setting survives a copy, nested settings
// are objects keyed by name, and mistakes name the file and the field.
#include "engine/serial/DocumentError.h"
#include "tests/engine/physicsscene/SceneFixture.h"

namespace engine::test {
namespace {

using PhysicsDocuments = PhysicsScene;

TEST_F(PhysicsDocuments, ACopyKeepsEveryAuthoredSetting) {
  auto source = ReadObjectDocumentText(R"({"name": "Thing", "components": [
      {"type": "Rigidbody", "mass": 950, "drag": 0.3, "angularDrag": 0.7, "isKinematic": true, "useGravity": false,
       "automaticCenterOfMass": false, "centerOfMass": [0, 0.4, 0.1]},
      {"type": "BoxCollider", "center": [0, 1, 0], "size": [2, 1, 4], "isTrigger": true},
      {"type": "RampCollider", "center": [1, 0, 0], "size": [3, 0.3, 3]},
      {"type": "MeshCollider", "vertices": [[0, 0, 0], [1, 0, 0], [0, 0, 1]], "indices": [0, 2, 1],
       "boxes": [{"center": [0, -1, 0], "size": [5, 1, 5], "rotation": [0, 45, 0]}]},
      {"type": "WheelCollider", "mass": 25, "radius": 0.31, "wheelDampingRate": 0.9, "suspensionDistance": 0.15,
       "forceAppPointDistance": 0.05, "center": [0, 0.1, 0],
       "suspensionSpring": {"spring": 30000, "damper": 3500, "targetPosition": 0.4},
       "forwardFriction": {"extremumSlip": 0.3, "extremumValue": 1.2, "asymptoteSlip": 0.9, "asymptoteValue": 0.6, "stiffness": 1.5},
       "sidewaysFriction": {"extremumSlip": 0.25, "stiffness": 2}}]})",
                                       "Thing.json");
  // The checks read the clone, so a setting has to get through both the document reader and
  // CloneTree to pass. No frame runs, and the test is about stored values alone.
  const std::unique_ptr<Object> copy = CloneTree(*source);

  const auto& rb = *copy->GetComponent<Rigidbody>();
  // Exact comparison suits these fields because they are carried over and not computed.
  EXPECT_EQ(rb.mass, 950.0f);
  EXPECT_EQ(rb.drag, 0.3f);
  EXPECT_EQ(rb.angularDrag, 0.7f);
  EXPECT_TRUE(rb.isKinematic);
  EXPECT_FALSE(rb.useGravity);
  EXPECT_FALSE(rb.automaticCenterOfMass);
  EXPECT_EQ(rb.centerOfMass, Vec3(0.0f, 0.4f, 0.1f));
  const auto& box = *copy->GetComponent<BoxCollider>();
  EXPECT_EQ(box.center, Vec3(0.0f, 1.0f, 0.0f));
  EXPECT_EQ(box.size, Vec3(2.0f, 1.0f, 4.0f));
  EXPECT_TRUE(box.isTrigger);
  EXPECT_EQ(copy->GetComponent<RampCollider>()->size, Vec3(3.0f, 0.3f, 3.0f));
  const auto& mesh = *copy->GetComponent<MeshCollider>();
  EXPECT_EQ(mesh.vertices.size(), 3u);
  EXPECT_EQ(mesh.indices, (std::vector<int>{0, 2, 1}));
  // Stops the test if the box was lost, since the next lines index boxes[0].
  ASSERT_EQ(mesh.boxes.size(), 1u);
  // Compared with the source and not with the 45 degrees in the document, so this line covers the
  // cloning and leaves the reading of angles aside.
  EXPECT_NEAR(mesh.boxes[0].rotation.y, source->GetComponent<MeshCollider>()->boxes[0].rotation.y, 1e-6f);
  EXPECT_EQ(mesh.boxes[0].size, Vec3(5.0f, 1.0f, 5.0f));
  const auto& wheel = *copy->GetComponent<WheelCollider>();
  // Settings gathers the component's fields into the physics struct, where some names differ:
  // wheelDampingRate arrives as dampingRate. The checks below therefore cover that mapping as well
  // as the copy.
  const physics::WheelSettings s = wheel.Settings();
  EXPECT_EQ(s.mass, 25.0f);
  EXPECT_EQ(s.radius, 0.31f);
  EXPECT_EQ(s.dampingRate, 0.9f);
  EXPECT_EQ(s.suspensionDistance, 0.15f);
  EXPECT_EQ(s.forceAppPointDistance, 0.05f);
  EXPECT_EQ(s.center, Vec3(0.0f, 0.1f, 0.0f));
  EXPECT_EQ(s.suspensionSpring, (JointSpring{30000.0f, 3500.0f, 0.4f}));
  EXPECT_EQ(s.forwardFriction, (WheelFrictionCurve{0.3f, 1.2f, 0.9f, 0.6f, 1.5f}));
  // The document gives just extremumSlip and stiffness for this curve. The three values in
  // between, 1.0, 0.5 and 0.75, are the defaults, so a partly written object must not reset its
  // other keys to zero.
  EXPECT_EQ(s.sidewaysFriction, (WheelFrictionCurve{0.25f, 1.0f, 0.5f, 0.75f, 2.0f})) << "keys left out keep their defaults";
}

TEST_F(PhysicsDocuments, MistakesNameTheFileAndTheField) {
  // One faulty component and a fragment that the error message must contain. The fragment is
  // searched for within the message, so the wording around it may change without breaking the
  // test.
  struct Case {
    const char* component;
    const char* expected;
  };
  // The cases cover the forms a field path can take: a plain name, a nested key after a dot, and
  // an array element with its index, as in boxes[0].centre. They also separate an unknown key from
  // a known key with the wrong type.
  const Case cases[] = {
      {R"({"type": "WheelCollider", "suspensionSpring": {"spring": 1, "stiff": 2}})", "suspensionSpring.stiff: unknown key"},
      {R"({"type": "WheelCollider", "forwardFriction": {"stiffness": "high"}})", "forwardFriction.stiffness: expected a number"},
      {R"({"type": "WheelCollider", "sidewaysFriction": 3})", "sidewaysFriction: expected an object"},
      {R"({"type": "MeshCollider", "boxes": [{"centre": [0, 0, 0]}]})", "boxes[0].centre: unknown key"},
      {R"({"type": "Rigidbody", "mass": "heavy"})", "mass: expected a number"},
      {R"({"type": "BoxCollider", "friction": 1})", "unknown field 'friction'"},
  };
  for (const Case& c : cases) {
    try {
      // The fragment is wrapped into a complete object document, so the component is the one thing
      // wrong with it. The result is dropped because the call is expected to throw.
      ReadObjectDocumentText(std::string(R"({"name": "Car", "components": [)") + c.component + "]}", "CarBase.json");
      // Reached when the reader accepts the document. It records a failure without leaving the
      // loop, so the remaining cases still run.
      ADD_FAILURE() << "accepted " << c.component;
    } catch (const DocumentError& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find("CarBase.json"), std::string::npos) << message;
      EXPECT_NE(message.find(c.expected), std::string::npos) << message;
    }
  }
}

}  // namespace
}  // namespace engine::test
