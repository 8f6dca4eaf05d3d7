// A car made from a template document: a Rigidbody with child colliders and four WheelColliders,
// copied with Instantiate, driven, braked, parked on a ramp and relaunched.
#include <cmath>

#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWheel.h"
#include "tests/engine/physicsscene/SceneFixture.h"

namespace engine::test {
namespace {

// The arc tangent of 0.1 in degrees. It matches the ramp used below, which rises 2 m over a length
// of 20 m.
constexpr float kSlopeDegrees = 5.710593f;  // a 10 % grade

// Parses the car document once for a test and keeps it as a template, from which MakeCar takes
// copies. The tests then drive those copies through SetRear and read the result from the Rigidbody
// and the wheels.
class CarBinding : public PhysicsScene {
 protected:
  CarBinding() : carTemplate(ReadObjectDocumentText(CarTemplateText(), "CarBase.json")) {}

  // The pose is written straight after the copy, before any frame can run, so the simulation
  // starts from the requested place and not from the template's.
  Object& MakeCar(Vec3 at, Quat rotation = QuatIdentity()) {
    Object& car = Instantiate(*carTemplate);
    car.transform().SetPosition(at);
    car.transform().SetRotation(rotation);
    return car;
  }
  // Signed speed along the car's own forward axis, negative when it rolls backwards. Speed gives
  // the length of the velocity in any direction, and is the one to use when testing for rest.
  static float ForwardSpeed(Object& car) {
    return glm::dot(car.GetComponent<Rigidbody>()->velocity(), car.transform().forward());
  }
  static float Speed(Object& car) { return glm::length(car.GetComponent<Rigidbody>()->velocity()); }

  // Owned by the derived fixture, so it is destroyed before the members of PhysicsScene, while the
  // app still exists.
  std::unique_ptr<Object> carTemplate;
};

TEST_F(CarBinding, ACopyOfTheTemplateDrivesAndBrakesToRest) {
  Ground();
  Object& car = MakeCar({0.0f, -0.06f, 0.0f});
  app.RunSeconds(1.0);
  auto& rb = *car.GetComponent<Rigidbody>();
  ASSERT_NE(rb.body(), nullptr);
  EXPECT_EQ(rb.body()->ColliderCount(), 2u) << "chassis and cabin make one compound";
  EXPECT_EQ(rb.body()->Mass(), 1400.0f);
  ASSERT_EQ(Wheels(car).size(), 4u);
  for (WheelCollider* w : Wheels(car)) {
    EXPECT_TRUE(w->isGrounded()) << w->object().name();
    WheelHit hit;
    // GetGroundHit fills its argument and reports whether there was ground. The assertion stops
    // the test before an unfilled hit, with no collider to name, could be read.
    ASSERT_TRUE(w->GetGroundHit(hit));
    EXPECT_EQ(hit.tag, "Ground");
    EXPECT_EQ(hit.collider->name(), "Ground");
    Vec3 p;
    Quat q;
    w->GetWorldPose(p, q);
    EXPECT_NEAR(p.y, 0.34f, 0.01f) << "the wheel centre stands a radius above the ground";
  }

  // The first number drives the rear wheels and the second brakes them. The bounds below fit
  // together: 2 m/s on wheels of radius 0.34 m is 2 / (2 * pi * 0.34) * 60, about 56 rpm.
  SetRear(car, 300.0f, 0.0f);
  app.RunSeconds(3.0);
  EXPECT_GT(ForwardSpeed(car), 2.0f);
  EXPECT_GT(car.transform().position().z, 2.0f) << "the object moves with its body";
  EXPECT_NEAR(car.transform().position().x, 0.0f, 0.1f);
  EXPECT_GT(car.FindPath("Wheels/RL")->GetComponent<WheelCollider>()->rpm(), 50.0f);
  EXPECT_EQ(car.transform().position(), rb.position());

  SetRear(car, 0.0f, 8000.0f);
  // Minus one means "not stopped yet", and both the loop condition and the assertion after it rely
  // on that. The loop allows 300 frames, or 5 s; a stop at frame 90 would be stored as 1.5.
  float stoppedAfter = -1.0f;
  for (int frame = 1; frame <= 300 && stoppedAfter < 0.0f; ++frame) {
    app.RunFrame();
    if (Speed(car) < 0.01f) stoppedAfter = static_cast<float>(frame) / 60.0f;
  }
  ASSERT_GT(stoppedAfter, 0.0f) << "still moving at " << Speed(car) << " m/s";
  // A low speed in one frame could be a passing moment, such as the body rocking on its springs.
  // Three more seconds show that it stays at rest and falls asleep.
  app.RunSeconds(3.0);
  EXPECT_LT(Speed(car), 0.01f);
  EXPECT_TRUE(rb.IsSleeping());
}

TEST_F(CarBinding, WheelsFollowTheirObjectsAndSettingsChangedAtRunTime) {
  Ground();
  Object& car = MakeCar({0.0f, -0.06f, 0.0f});
  app.RunSeconds(0.5);
  WheelCollider& fl = *car.FindPath("Wheels/FL")->GetComponent<WheelCollider>();
  ASSERT_NE(fl.wheel(), nullptr);
  EXPECT_EQ(fl.wheel()->LocalPosition(), Vec3(-0.8f, 0.5f, 1.35f)) << "the position in the body's frame";
  // The drive moves wheel colliders onto the model's wheel nodes and sets them from the tables.
  fl.transform().SetPosition(car.transform().TransformPoint({-0.85f, 0.5f, 1.4f}));
  fl.radius = 0.36f;
  fl.suspensionSpring.spring = 30000.0f;
  fl.steerAngle = 20.0f;
  // Two frames of 1/60 s last 33 ms, longer than one physics step of 20 ms, so at least one step
  // sees the new values. A single frame might contain no step.
  app.RunFrames(2);
  EXPECT_NEAR(fl.wheel()->LocalPosition().x, -0.85f, 1e-4f);
  EXPECT_NEAR(fl.wheel()->LocalPosition().z, 1.4f, 1e-4f);
  EXPECT_EQ(fl.wheel()->Settings().radius, 0.36f);
  EXPECT_EQ(fl.wheel()->Settings().suspensionSpring.spring, 30000.0f);
  EXPECT_EQ(fl.wheel()->SteerAngle(), 20.0f);
  // A value the physics refuses leaves the last good settings in place.
  fl.radius = -1.0f;
  app.RunFrames(2);
  EXPECT_EQ(fl.wheel()->Settings().radius, 0.36f);
}

TEST_F(CarBinding, HoldsOnATenPercentRampOnRearBrakes) {
  Ground();
  // Centred at y = 1 with a height of 2, the ramp runs from ground level up to 2 m along z.
  Place(R"({"name": "Hill", "position": [0, 1, 0],
            "components": [{"type": "RampCollider", "size": [12, 2, 20]}]})");
  // Halfway up the ramp its top is 1 m high; the car faces up the slope.
  Object& car = MakeCar({0.0f, 0.94f, 0.0f}, EulerToQuat({-kSlopeDegrees, 0.0f, 0.0f}));
  // The brakes go on before the first frame, so the car cannot roll while its springs settle.
  SetRear(car, 0.0f, 8000.0f);
  app.RunSeconds(2.0);
  for (WheelCollider* w : Wheels(car)) EXPECT_TRUE(w->isGrounded()) << w->object().name();
  const Vec3 parked = car.transform().position();
  // The road surface is 1 m high here and the car's origin sits 0.06 m below the surface it stands
  // on, as on flat ground, which gives 0.94.
  EXPECT_NEAR(parked.y, 0.94f, 0.05f) << "standing on the slope";
  app.RunSeconds(5.0);
  EXPECT_LT(glm::length(car.transform().position() - parked), 0.02f);
  EXPECT_LT(Speed(car), 0.01f);
  // Let go of the brakes: it rolls back down.
  SetRear(car, 0.0f, 0.0f);
  app.RunSeconds(2.0);
  EXPECT_LT(car.transform().position().z, parked.z - 0.3f);
}

TEST_F(CarBinding, ACopyDeactivatedAtOnceGetsItsBodyWhenFirstActivated) {
  Ground();
  Object& car = MakeCar({0.0f, -0.06f, 0.0f});
  // Deactivated before any frame has run, so no body exists yet. Mass and velocity written from
  // here on are held by the component and handed over when the body is made.
  car.SetActive(false);
  auto& rb = *car.GetComponent<Rigidbody>();
  rb.mass = 1200.0f;  // the drive sets the body up from the tables before it shows the car
  rb.SetVelocity({0.0f, 0.0f, 1.0f});
  app.RunSeconds(1.0);
  EXPECT_EQ(rb.body(), nullptr) << "no body before it is first active";
  EXPECT_EQ(rb.velocity(), Vec3(0.0f, 0.0f, 1.0f));
  car.transform().SetPosition({5.0f, -0.06f, 5.0f});
  car.SetActive(true);
  app.RunFrames(2);
  ASSERT_NE(rb.body(), nullptr);
  EXPECT_EQ(rb.body()->Mass(), 1200.0f);
  EXPECT_GT(car.transform().position().z, 5.0f) << "it carries on with the velocity it was given";
  SetRear(car, 0.0f, 8000.0f);
  app.RunSeconds(3.0);
  EXPECT_LT(Speed(car), 0.05f);
  EXPECT_NEAR(car.transform().position().x, 5.0f, 0.02f);
}

TEST_F(CarBinding, ARelaunchWhileInactivePutsTheCarStillOnItsMark) {
  Ground();
  Object& car = MakeCar({0.0f, -0.06f, 0.0f});
  auto& rb = *car.GetComponent<Rigidbody>();
  SetRear(car, 400.0f, 0.0f);
  app.RunSeconds(2.0);
  ASSERT_GT(Speed(car), 1.0f);

  car.SetActive(false);
  // Torque and both velocities have to be cleared by hand. A velocity held by an inactive body
  // applies again on activation, so without these lines the car would drive away from its new
  // mark.
  SetRear(car, 0.0f, 0.0f);
  rb.SetVelocity(Vec3{0.0f});
  rb.SetAngularVelocity(Vec3{0.0f});
  car.transform().SetPosition({30.0f, -0.06f, 40.0f});
  car.transform().SetEulerAngles({0.0f, 180.0f, 0.0f});
  app.RunFrames(3);
  car.SetActive(true);
  app.RunSeconds(1.0);
  EXPECT_NEAR(car.transform().position().x, 30.0f, 0.02f);
  EXPECT_NEAR(car.transform().position().z, 40.0f, 0.02f);
  EXPECT_NEAR(car.transform().eulerAngles().y, 180.0f, 0.5f);
  EXPECT_LT(Speed(car), 0.05f);
  for (WheelCollider* w : Wheels(car)) EXPECT_TRUE(w->isGrounded()) << w->object().name();
}

}  // namespace
}  // namespace engine::test
