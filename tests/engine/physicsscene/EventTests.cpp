// Trigger and collision callbacks: both sides hear each event once per pair of bodies, and
// callbacks may destroy or deactivate what they are told about.
#include <functional>

#include "engine/physics/PhysicsBody.h"
#include "tests/engine/physicsscene/SceneFixture.h"

namespace engine::test {
namespace {

// Runs a test's own code when its object enters a trigger or is entered.
class OnEnter : public Component {
 public:
  // Called with the object that carries this component first and the object it met second. Tests
  // add the component and set the action afterwards, so it can be empty for a while; calling an
  // empty std::function would throw, hence the check before the call.
  std::function<void(Object& self, Object& other)> action;
  void OnTriggerEnter(Object& other) override {
    if (action) action(object(), other);
  }
};

class Events : public PhysicsScene {
 protected:
  Events() : carTemplate(ReadObjectDocumentText(CarTemplateText(), "CarBase.json")) {}

  Object& MakeCar(Vec3 at) {
    Object& car = Instantiate(*carTemplate);
    car.transform().SetPosition(at);
    return car;
  }

  std::unique_ptr<Object> carTemplate;
};

TEST_F(Events, ACompoundCarThroughAGateGivesBothSidesOneEnterStaysAndOneExit) {
  Ground();
  Object& zone = app.CreateObject("Zone");
  zone.SetTag("QXXS");
  Object& gate = TriggerBox("Gate", {0.0f, 1.0f, 12.0f}, {6.0f, 2.0f, 1.0f}, "Out");
  // The gate hangs under the zone so that a callback given the gate can reach the zone's tag
  // through parent(), which is checked at the end.
  gate.transform().SetParent(&zone.transform());
  auto& gateLog = gate.AddComponent<EventLog>();
  Object& car = MakeCar({0.0f, -0.06f, 0.0f});
  auto& carLog = car.AddComponent<EventLog>();
  Object* seen = nullptr;
  car.AddComponent<OnEnter>().action = [&](Object&, Object& other) { seen = &other; };
  app.RunSeconds(0.5);
  SetRear(car, 300.0f, 0.0f);
  // Steps are run one by one, not through frames, so that the growth of the log can be measured
  // per step. The gate ends at z = 12.5, and driving on to 25 takes the whole car out of it. The
  // limit of 1200 steps, 24 s, ends the loop if the car never gets there.
  for (int i = 0; i < 1200 && car.transform().position().z < 25.0f; ++i) {
    const std::size_t before = gateLog.lines.size();
    PhysicsService::Get().Step();
    EXPECT_LE(gateLog.lines.size(), before + 1) << "one event per step, not one per collider of the car";
  }
  ASSERT_GT(car.transform().position().z, 25.0f);
  EXPECT_EQ(gateLog.Count("enter Car"), 1) << "the trigger hears of the car's object";
  EXPECT_EQ(gateLog.Count("exit Car"), 1);
  EXPECT_GT(gateLog.Count("stay Car"), 3);
  EXPECT_EQ(carLog.Count("enter Gate"), 1) << "the car hears of the trigger's object";
  EXPECT_EQ(carLog.Count("exit Gate"), 1);
  // Both sides are told of the same overlap in the same steps, so the counts must match whatever
  // the car's speed was.
  EXPECT_EQ(carLog.Count("stay Gate"), gateLog.Count("stay Car"));
  ASSERT_EQ(seen, &gate);
  EXPECT_EQ(seen->parent()->tag(), "QXXS") << "the judge reads the item from the trigger's parent";
  EXPECT_EQ(carLog.CountPrefix("collide"), 0);
}

TEST_F(Events, StaysGoOnWhileTheCarStandsAsleepInsideAndStopWhenTheTriggerIsDisabled) {
  Ground();
  Object& pickup = TriggerBox("Pickup", {0.0f, 1.0f, 0.0f}, {8.0f, 2.0f, 8.0f});
  int playerCarStays = 0;
  struct LayerCheck : Component {
    // Points at a counter owned by the test, and must be set before the first stay arrives because
    // OnTriggerStay does not check it.
    int* count = nullptr;
    void OnTriggerStay(Object& other) override {
      if (other.layer() == kCarLayer) ++*count;
    }
  };
  pickup.AddComponent<LayerCheck>().count = &playerCarStays;
  auto& log = pickup.AddComponent<EventLog>();
  Object& car = MakeCar({0.0f, -0.06f, 0.0f});
  app.RunSeconds(4.0);
  ASSERT_TRUE(car.GetComponent<Rigidbody>()->IsSleeping());
  // Taken once the car is asleep. The later totals build on it: 10 steps asleep, then 3 more after
  // the seat joins, make 13, and the disabled trigger adds none.
  const int before = playerCarStays;
  Steps(10);
  EXPECT_EQ(playerCarStays, before + 10) << "a stay every step, asleep or not, and the car is on its layer";
  EXPECT_EQ(log.Count("enter Car"), 1);

  // A passenger's collider joining the car rebuilds its body; the car has not left the trigger.
  Object& seat = app.CreateObject("Seat");
  seat.transform().SetParent(&car.transform());
  seat.transform().SetLocalPosition({0.0f, 1.2f, 0.0f});
  seat.AddComponent<BoxCollider>().size = {0.5f, 0.5f, 0.5f};
  Steps(3);
  EXPECT_EQ(car.GetComponent<Rigidbody>()->body()->ColliderCount(), 3u);
  EXPECT_EQ(log.Count("enter Car"), 1);
  EXPECT_EQ(log.Count("exit Car"), 0);
  EXPECT_EQ(playerCarStays, before + 13);

  pickup.GetComponent<BoxCollider>()->SetEnabled(false);
  Steps(5);
  EXPECT_EQ(playerCarStays, before + 13);
  EXPECT_EQ(log.Count("exit Car"), 1) << "the overlap ends once";
  // Enabling the collider again starts a new overlap although the car has not moved, so a second
  // enter is due.
  pickup.GetComponent<BoxCollider>()->SetEnabled(true);
  Steps(1);
  EXPECT_EQ(log.Count("enter Car"), 2);
}

TEST_F(Events, ATriggerCarriedByABodyMeetsStaticCollidersButNotItsOwnBody) {
  Ground();
  Object& kerb = app.CreateObject("Kerb");
  kerb.transform().SetPosition({0.0f, 0.25f, 10.0f});
  kerb.AddComponent<BoxCollider>().size = {4.0f, 0.5f, 0.5f};
  auto& kerbLog = kerb.AddComponent<EventLog>();
  Object& car = MakeCar({0.0f, -0.06f, 0.0f});
  auto& carLog = car.AddComponent<EventLog>();
  Object& sensor = app.CreateObject("Sensor");
  // As a child of the car, the sensor belongs to the car's body. That is why it must stay silent
  // about the chassis, and why the car's own log also hears what the sensor meets.
  sensor.transform().SetParent(&car.transform());
  sensor.transform().SetLocalPosition({0.0f, 0.5f, 2.3f});
  auto& box = sensor.AddComponent<BoxCollider>();
  box.isTrigger = true;
  box.size = {1.0f, 0.4f, 0.4f};
  auto& sensorLog = sensor.AddComponent<EventLog>();
  app.RunSeconds(0.5);
  EXPECT_TRUE(sensorLog.lines.empty()) << "no events about the car itself or the ground below it: " <<
      (sensorLog.lines.empty() ? "" : sensorLog.lines[0]);
  // The sensor reaches from 2.1 to 2.5 m ahead of the car, so at z = 7.6 it covers 9.7 to 10.1 and
  // overlaps the kerb, which starts at 9.75. Its underside is at about y = 0.24, below the kerb's
  // top at 0.5 but clear of the ground.
  car.GetComponent<Rigidbody>()->Teleport({0.0f, -0.06f, 7.6f}, QuatIdentity());
  Steps(1);
  EXPECT_EQ(sensorLog.Count("enter Kerb"), 1);
  EXPECT_EQ(carLog.Count("enter Kerb"), 1) << "the carrying body's object hears of it too";
  EXPECT_EQ(kerbLog.Count("enter Sensor"), 1) << "the kerb is told of the trigger's object";
}

TEST_F(Events, CollisionEnterReachesBothObjectsOnce) {
  Object& ground = Ground();
  auto& groundLog = ground.AddComponent<EventLog>();
  Object& box = DynamicBox("Box", {0.0f, 3.0f, 0.0f});
  auto& boxLog = box.AddComponent<EventLog>();
  app.RunSeconds(2.0);
  // The box goes on touching the ground for the rest of the two seconds, so a count of one also
  // shows that lasting contact does not repeat the enter.
  EXPECT_EQ(boxLog.Count("collide Ground"), 1);
  EXPECT_EQ(groundLog.Count("collide Box"), 1);
  EXPECT_GT(boxLog.lastCollision.normal.y, 0.9f) << "the normal points from the ground towards the box";
  EXPECT_LT(groundLog.lastCollision.normal.y, -0.9f);
  // Velocity of the other object minus the receiver's own. A fall of 2.5 m ends near -7 m/s, and 0
  // - (-7) gives +7 for the box.
  EXPECT_GT(boxLog.lastCollision.relativeVelocity.y, 5.0f) << "the ground seen from the falling box rises at ~7 m/s";
  EXPECT_NEAR(boxLog.lastCollision.point.y, 0.0f, 0.05f);
}

struct DestroyCase {
  const char* name;
  // What the trigger does to the entering box (or the box to the trigger) in its enter callback.
  std::function<void(App& app, Object& self, Object& other)> action;
  // Chooses which object carries the callback: the gate when true, the box when false.
  bool actOnTriggerSide;
  int secondBoxEnters;  // enter callbacks the other box in the gate hears; -1: either
};

class DestroyInCallback : public Events, public ::testing::WithParamInterface<DestroyCase> {};

// Two boxes reach the gate in the same step, so the callback for one may remove objects while the
// other's event is still to be delivered. At 10 m/s the front faces cover the 2 m to the gate in
// 0.2 s.
TEST_P(DestroyInCallback, IsSafeAndTheBodyLeaves) {
  Physics::SetGravity(Vec3{0.0f});
  Object& gate = TriggerBox("Gate", {0.0f, 0.0f, 3.0f}, {4.0f, 4.0f, 1.0f});
  gate.AddComponent<EventLog>();
  Object& box = DynamicBox("Box", {0.0f, 0.0f, 0.0f});
  Object& second = DynamicBox("Second", {1.5f, 0.0f, 0.0f});  // enters in the same step
  auto& secondLog = second.AddComponent<EventLog>();
  Object& actor = GetParam().actOnTriggerSide ? gate : box;
  actor.AddComponent<OnEnter>().action = [this](Object& self, Object& other) {
    // The gate hears both boxes, and this filter limits the action to the first one. When the box
    // is the actor, the other object is the gate and passes the filter.
    if (other.name() != "Second") GetParam().action(app, self, other);
  };
  box.GetComponent<Rigidbody>()->SetVelocity({0.0f, 0.0f, 10.0f});
  second.GetComponent<Rigidbody>()->SetVelocity({0.0f, 0.0f, 10.0f});
  app.RunSeconds(1.0);
  // Triggers are left out of this ray so that a surviving gate does not count as a hit. The ray
  // runs along x = 0 from z = -5 to 25, where the box would be found if it were still there, and
  // passes beside the second box at x = 1.5.
  EXPECT_EQ(Physics::Raycast({0.0f, 0.0f, -5.0f}, kForward, 30.0f, Physics::kDefaultRaycastLayers, false), std::nullopt)
      << "the box is out of the world";
  EXPECT_GT(second.transform().position().z, 9.0f) << "the other box went on";
  // Minus one skips the check for the cases in which the gate itself goes: the second box may or
  // may not have been told before that.
  if (GetParam().secondBoxEnters >= 0) {
    EXPECT_EQ(secondLog.Count("enter Gate"), GetParam().secondBoxEnters);
  }
  app.RunFrames(5);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DestroyInCallback,
    ::testing::Values(
        DestroyCase{"TriggerDestroysTheBoxDeferred", [](App& app, Object&, Object& other) { app.Destroy(other); }, true, 1},
        DestroyCase{"TriggerDestroysTheBoxNow", [](App& app, Object&, Object& other) { app.DestroyImmediate(other); },
                    true, 1},
        DestroyCase{"BoxDestroysTheTriggerNowAndItselfDeferred",
                    [](App& app, Object& self, Object& other) {
                      // The gate can go at once, but self holds the component whose callback is
                      // still running, so its own removal uses the deferred call.
                      app.DestroyImmediate(other);
                      app.Destroy(self);
                    },
                    false, -1},
        DestroyCase{"TriggerDeactivatesTheBoxAndItself",
                    [](App&, Object& self, Object& other) {
                      other.SetActive(false);
                      self.SetActive(false);
                    },
                    true, -1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine::test
