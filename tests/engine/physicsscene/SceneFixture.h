#pragma once
// Shared pieces of the physics scene tests: an App with the physics components registered, a
// ground, a box car template as a document, and a component that writes down what it hears.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Collision.h"
#include "engine/physicsscene/PhysicsComponents.h"
#include "engine/serial/Document.h"

namespace engine::test {

inline constexpr int kCarLayer = 10;
inline constexpr float kKmh = 1.0f / 3.6f;  // m/s per km/h

// Writes down every physics callback its object receives, as "enter Gate", "collide Wall"...
class EventLog : public Component {
 public:
  std::vector<std::string> lines;
  int Count(const std::string& line) const {
    int n = 0;
    for (const auto& l : lines) n += l == line ? 1 : 0;
    return n;
  }
  int CountPrefix(const std::string& prefix) const {
    int n = 0;
    for (const auto& l : lines) n += l.rfind(prefix, 0) == 0 ? 1 : 0;
    return n;
  }
  void OnTriggerEnter(Object& other) override { lines.push_back("enter " + other.name()); }
  void OnTriggerStay(Object& other) override { lines.push_back("stay " + other.name()); }
  void OnTriggerExit(Object& other) override { lines.push_back("exit " + other.name()); }
  void OnCollisionEnter(const Collision& c) override {
    lines.push_back("collide " + c.other->name());
    lastCollision = c;
  }
  Collision lastCollision;
};

class PhysicsScene : public ::testing::Test {
 protected:
  PhysicsScene() { RegisterPhysicsComponents(); }

  // Builds a document into the active scene.
  Object& Place(const std::string& json, const std::string& file = "test.json") {
    return PlaceTree(ReadObjectDocumentText(json, file));
  }
  // A static ground slab whose top face is at y = 0.
  Object& Ground(const std::string& tag = "Ground") {
    return Place(R"({"name": "Ground", "tag": ")" + tag +
                 R"(", "components": [{"type": "BoxCollider", "center": [0, -1, 0], "size": [400, 2, 400]}]})");
  }
  // A static trigger box at a position.
  Object& TriggerBox(const std::string& name, Vec3 at, Vec3 size, const std::string& tag = "Untagged") {
    Object& o = app.CreateObject(name);
    o.SetTag(tag);
    o.transform().SetPosition(at);
    auto& box = o.AddComponent<BoxCollider>();
    box.size = size;
    box.isTrigger = true;
    return o;
  }
  Object& DynamicBox(const std::string& name, Vec3 at, float mass = 10.0f, Vec3 size = Vec3{1.0f}) {
    Object& o = app.CreateObject(name);
    o.transform().SetPosition(at);
    o.AddComponent<BoxCollider>().size = size;
    o.AddComponent<Rigidbody>().mass = mass;
    return o;
  }
  // The object a ray straight down from `from` hits first, or none.
  Object* HitBelow(Vec3 from) {
    auto hit = Physics::Raycast(from, -kUp);
    return hit ? hit->collider : nullptr;
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) PhysicsService::Get().Step();
  }

  App app;
};

// A 1400 kg box car on four wheels: chassis and cabin colliders on child objects, the wheels
// under a "Wheels" group, two ray points under the floor. Rear wheels (RL, RR) are driven.
inline const char* kCarTemplate = R"({
  "name": "Car", "tag": "Player", "layer": 10,
  "components": [
    {"type": "Rigidbody", "mass": 1400, "drag": 0.05, "angularDrag": 0.05,
     "automaticCenterOfMass": false, "centerOfMass": [0, 0.55, 0]}
  ],
  "children": [
    {"name": "Chassis", "components": [{"type": "BoxCollider", "center": [0, 0.75, 0], "size": [1.8, 0.5, 4.2]}]},
    {"name": "Cabin", "position": [0, 1.3, -0.3],
     "components": [{"type": "BoxCollider", "size": [1.6, 0.6, 2.2]}]},
    {"name": "Wheels", "position": [0, 0.25, 0], "children": [
      {"name": "FL", "position": [-0.8, 0.25, 1.35], "components": [WHEEL]},
      {"name": "FR", "position": [0.8, 0.25, 1.35], "components": [WHEEL]},
      {"name": "RL", "position": [-0.8, 0.25, -1.35], "components": [WHEEL]},
      {"name": "RR", "position": [0.8, 0.25, -1.35], "components": [WHEEL]}
    ]},
    {"name": "RayFront", "position": [0, 0.4, 1.8]},
    {"name": "RayBack", "position": [0, 0.4, -1.8]}
  ]
})";

inline const char* kWheel = R"({"type": "WheelCollider", "mass": 20, "radius": 0.34, "wheelDampingRate": 0.25,
  "suspensionDistance": 0.2, "forceAppPointDistance": 0.1,
  "suspensionSpring": {"spring": 35000, "damper": 4500, "targetPosition": 0.5},
  "forwardFriction": {"extremumSlip": 0.4, "extremumValue": 1, "asymptoteSlip": 0.8, "asymptoteValue": 0.5, "stiffness": 1},
  "sidewaysFriction": {"extremumSlip": 0.2, "extremumValue": 1, "asymptoteSlip": 0.5, "asymptoteValue": 0.75, "stiffness": 1}})";

inline std::string CarTemplateText() {
  std::string text = kCarTemplate;
  for (std::size_t at = text.find("WHEEL"); at != std::string::npos; at = text.find("WHEEL"))
    text.replace(at, 5, kWheel);
  return text;
}

inline std::vector<WheelCollider*> Wheels(Object& car) {
  std::vector<WheelCollider*> out;
  car.GetComponentsInChildren(out, true);
  return out;
}

inline void SetRear(Object& car, float motorTorque, float brakeTorque) {
  for (WheelCollider* w : Wheels(car))
    if (w->object().name()[0] == 'R') {
      w->motorTorque = motorTorque;
      w->brakeTorque = brakeTorque;
    }
}

}  // namespace engine::test
