/*
 * Loads camera rigs from JSON documents and checks what the camera components make of them. The
 * first test reads a whole rig, runs it for one frame, then writes it out and reads it back, and
 * also clones it, comparing both results with the live rig through ExpectSameSettings. The second
 * feeds the reader small documents with one bad setting each and expects a DocumentError that
 * names the file and the field. Both need an App and the registered camera components before the
 * first read, since the documents name components by their type strings.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/OrbitCamera.h"
#include "engine/camera/RegisterCameraComponents.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/serial/Document.h"

using namespace engine;

namespace {

// A camera rig as a template authors it: the base camera with its brain, and the two player
// cameras, the orbit one circling a car.
const char* kRig = R"({
  "name": "GameCamera",
  "children": [
    { "name": "baseCamera", "components": [
        { "type": "CameraBrain", "defaultBlend": { "time": 0.25, "ease": "Linear" }, "ignoreTimeScale": true } ] },
    { "name": "Car", "position": [0, 0, 10], "rotation": [0, 90, 0],
      "children": [ { "name": "lookatPOS", "position": [0, 1, 0] } ] },
    { "name": "playerOrbitCamera_Third", "components": [
        { "type": "OrbitCamera", "priority": 12, "follow": { "ref": "Car" }, "lookAt": { "ref": "Car/lookatPOS" },
          "m_XAxis": { "Value": 30 }, "m_YAxis": 0.25,
          "orbits": [ { "height": 6, "radius": 2 }, { "height": 3, "radius": 5 }, { "height": 1, "radius": 3 } ],
          "bindingMode": "WorldSpace", "positionDamping": 0.2, "headingDamping": 0.3,
          "lens": { "fieldOfView": 50 } } ] },
    { "name": "playerCamera_First", "components": [
        { "type": "VirtualCamera", "priority": 11, "followOffset": [0, 1, 0], "damping": 0.1, "inheritPosition": true } ] }
  ]
})";

// Both trees must hold the three camera objects at these paths with their components, since the
// lookups are dereferenced without a null check. The paths count from the root's children, so pass
// the roots themselves.
void ExpectSameSettings(Object& a, Object& b) {
  const auto* oa = a.FindPath("playerOrbitCamera_Third")->GetComponent<OrbitCamera>();
  const auto* ob = b.FindPath("playerOrbitCamera_Third")->GetComponent<OrbitCamera>();
  EXPECT_EQ(oa->priority, ob->priority);
  // Targets are compared by name because each tree has its own objects, so the pointers differ
  // even when the copy is right.
  EXPECT_EQ(oa->follow.Get()->name(), ob->follow.Get()->name());
  EXPECT_EQ(oa->lookAt.Get()->name(), ob->lookAt.Get()->name());
  EXPECT_FLOAT_EQ(oa->m_XAxis.Value, ob->m_XAxis.Value);
  // The rig sets only Value on this axis, so the lower limit and the wrap flag show that defaults
  // also survive the round trip.
  EXPECT_FLOAT_EQ(oa->m_XAxis.minValue, ob->m_XAxis.minValue);
  EXPECT_EQ(oa->m_XAxis.wrap, ob->m_XAxis.wrap);
  EXPECT_FLOAT_EQ(oa->m_YAxis.Value, ob->m_YAxis.Value);
  for (int i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(oa->orbits[i].height, ob->orbits[i].height);
    EXPECT_FLOAT_EQ(oa->orbits[i].radius, ob->orbits[i].radius);
  }
  EXPECT_EQ(oa->bindingMode(), ob->bindingMode());
  EXPECT_FLOAT_EQ(oa->headingDamping, ob->headingDamping);
  EXPECT_FLOAT_EQ(oa->lens.fieldOfView, ob->lens.fieldOfView);
  const auto* ba = a.FindPath("baseCamera")->GetComponent<CameraBrain>();
  const auto* bb = b.FindPath("baseCamera")->GetComponent<CameraBrain>();
  EXPECT_FLOAT_EQ(ba->defaultBlend.time, bb->defaultBlend.time);
  EXPECT_EQ(ba->defaultBlend.ease, bb->defaultBlend.ease);
  const auto* va = a.FindPath("playerCamera_First")->GetComponent<VirtualCamera>();
  const auto* vb = b.FindPath("playerCamera_First")->GetComponent<VirtualCamera>();
  EXPECT_EQ(va->followOffset, vb->followOffset);
  EXPECT_EQ(va->inheritPosition, vb->inheritPosition);
}

}  // namespace

TEST(CameraDocuments, AnAuthoredRigLoadsRunsAndWritesBackTheSameSettings) {
  App app;
  RegisterCameraComponents();
  Object& rig = PlaceTree(ReadObjectDocumentText(kRig, "GameCamera.json"));
  auto* orbit = rig.FindPath("playerOrbitCamera_Third")->GetComponent<OrbitCamera>();
  auto* brain = rig.FindPath("baseCamera")->GetComponent<CameraBrain>();
  // Fatal checks, because everything below dereferences these two pointers.
  ASSERT_NE(orbit, nullptr);
  ASSERT_NE(brain, nullptr);
  // The reference was written as the path "Car" and must resolve to the object inside this same
  // rig.
  EXPECT_EQ(orbit->follow.Get(), rig.FindPath("Car"));
  EXPECT_EQ(orbit->bindingMode(), BindingMode::WorldSpace);
  EXPECT_FLOAT_EQ(orbit->m_XAxis.maxValue, 180.0f) << "keys left out keep their defaults";
  EXPECT_FLOAT_EQ(orbit->lens.nearPlane, 0.3f);
  EXPECT_EQ(brain->defaultBlend.ease, Ease::Linear);

  // One frame is enough despite the damping times of 0.2 and 0.3, because a camera's first frame
  // starts at its targets instead of easing towards them.
  app.RunFrame();
  // Priority 12 wins over the 11 of playerCamera_First.
  EXPECT_EQ(brain->ActiveVirtualCamera(), orbit);
  // World heading 30 on the ring half way between the bottom and the middle one.
  const Vec3 offset = orbit->transform().position() - Vec3(0, 0, 10);
  // A vertical value of 0.25 lies midway between the bottom ring at 0 and the middle one at 0.5,
  // so the height is (1 + 3) / 2 = 2 and the radius (3 + 5) / 2 = 4.
  EXPECT_NEAR(offset.y, 2.0f, 1e-4f);
  EXPECT_NEAR(std::hypot(offset.x, offset.z), 4.0f, 1e-4f);
  // The signs are flipped because the camera stands behind its heading: at heading 0 the offset
  // points along -z. The car's own yaw of 90 adds nothing under WorldSpace.
  EXPECT_NEAR(glm::degrees(std::atan2(-offset.x, -offset.z)), 30.0f, 1e-3f);
  EXPECT_FLOAT_EQ(brain->State().lens.fieldOfView, 50.0f);

  // Written from the live rig after a frame has run, so the comparison is with its current
  // settings and not with the authored text.
  const Json written = WriteObjectDocument(rig);
  auto copy = ReadObjectDocument(written, "copy.json");
  ExpectSameSettings(rig, *copy);
  auto clone = CloneTree(rig);
  ExpectSameSettings(rig, *clone);
  // Compares pointers on purpose: the name check in ExpectSameSettings would pass even if the
  // clone still followed the original car.
  EXPECT_EQ(clone->FindPath("playerOrbitCamera_Third")->GetComponent<OrbitCamera>()->follow.Get(), clone->FindPath("Car"))
      << "a copied rig follows its own car";
}

TEST(CameraDocuments, BadCameraSettingsAreErrorsNamingTheFileAndField) {
  App app;
  RegisterCameraComponents();
  struct Case {
    const char* component;
    // Text that must occur somewhere in the error message. For lens and defaultBlend it is the
    // enclosing block, not the single key inside it.
    const char* field;
  };
  const Case cases[] = {
      {R"({"type":"OrbitCamera","bindingMode":"Sideways"})", "bindingMode"},
      {R"({"type":"OrbitCamera","orbits":[{"height":1,"radius":1},{"height":2,"radius":2}]})", "orbits"},
      {R"({"type":"OrbitCamera","orbits":[{"height":1,"radius":-1},{},{}]})", "orbits[0]"},
      {R"({"type":"OrbitCamera","m_XAxis":{"Value":"left"}})", "m_XAxis.Value"},
      {R"({"type":"VirtualCamera","lens":{"fieldOfView":0}})", "lens"},
      {R"({"type":"VirtualCamera","lens":{"nearPlane":10,"farPlane":5}})", "lens"},
      {R"({"type":"CameraBrain","defaultBlend":{"time":0.5,"ease":"Bounce"}})", "defaultBlend"},
      {R"({"type":"CameraBrain","defaultBlend":{"time":-1}})", "defaultBlend"},
  };
  for (const Case& c : cases) {
    const std::string doc = std::string(R"({"name":"Cam","components":[)") + c.component + "]}";
    // Caught by hand because both the file and the message of the error are examined. A document
    // that is accepted adds a non-fatal failure, so the remaining cases still run.
    try {
      ReadObjectDocumentText(doc, "Cam.json");
      ADD_FAILURE() << "accepted " << c.component;
    } catch (const DocumentError& e) {
      EXPECT_EQ(e.file(), "Cam.json");
      EXPECT_NE(std::string(e.what()).find(c.field), std::string::npos) << e.what();
    }
  }
}
