#pragma once
// A box car for the physics tests: a 1400 kg compound body (chassis and cabin) on four wheels,
// the rear pair driven and braked, the front pair steered.
#include <array>
#include <cmath>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWheel.h"

namespace engine::physics::test {

inline constexpr float kCarMass = 1400.0f;             // kg
inline constexpr float kWheelRadius = 0.34f;           // m
inline constexpr float kSlopeDegrees = 5.710593f;      // a 10 % grade
inline constexpr float kKmh = 1.0f / 3.6f;             // m/s per km/h

struct TestCar {
  BodyId body;
  std::array<WheelId, 4> wheels;  // front-left, front-right, rear-left, rear-right

  PhysicsBody& Body(PhysicsWorld& world) const { return *world.Body(body); }
  PhysicsWheel& Wheel(PhysicsWorld& world, int i) const { return *world.Wheel(wheels[static_cast<std::size_t>(i)]); }
  float Speed(PhysicsWorld& world) const { return glm::length(Body(world).Velocity()); }
  // Velocity along the car's own forward axis (m/s), negative when reversing.
  float ForwardSpeed(PhysicsWorld& world) const {
    return glm::dot(Body(world).Velocity(), Body(world).TransformDirection(kForward));
  }
  void Rear(PhysicsWorld& world, float motorTorque, float brakeTorque) const {
    for (int i = 2; i < 4; ++i) {
      Wheel(world, i).SetMotorTorque(motorTorque);
      Wheel(world, i).SetBrakeTorque(brakeTorque);
    }
  }
  void Steer(PhysicsWorld& world, float degrees) const {
    Wheel(world, 0).SetSteerAngle(degrees);
    Wheel(world, 1).SetSteerAngle(degrees);
  }
};

inline WheelSettings TestWheelSettings() {
  WheelSettings s;
  s.radius = kWheelRadius;
  s.mass = 20.0f;
  s.dampingRate = 0.25f;
  s.suspensionDistance = 0.2f;
  s.forceAppPointDistance = 0.1f;
  s.suspensionSpring = SuspensionSpring{35000.0f, 4500.0f, 0.5f};
  return s;
}

// The car stands with its origin about 6 cm below the ground it rests on; `position` and
// `rotation` place that origin.
inline TestCar MakeTestCar(PhysicsWorld& world, Vec3 position, Quat rotation = QuatIdentity(), int layer = 0) {
  BodySettings s;
  s.motion = MotionType::Dynamic;
  s.mass = kCarMass;
  s.drag = 0.05f;
  s.angularDrag = 0.05f;
  s.layer = layer;
  s.userId = 7;
  s.position = position;
  s.rotation = rotation;
  ColliderSettings chassis = ColliderSettings::MakeBox({1.8f, 0.5f, 4.2f}, {0.0f, 0.75f, 0.0f});
  chassis.tag = "Chassis";
  ColliderSettings cabin = ColliderSettings::MakeBox({1.6f, 0.6f, 2.2f}, {0.0f, 1.3f, -0.3f});
  cabin.tag = "Cabin";
  s.colliders = {chassis, cabin};
  s.centerOfMass = Vec3{0.0f, 0.55f, 0.0f};
  TestCar car;
  car.body = world.CreateBody(s);
  const std::array<Vec3, 4> at{Vec3{-0.8f, 0.5f, 1.35f}, Vec3{0.8f, 0.5f, 1.35f}, Vec3{-0.8f, 0.5f, -1.35f},
                               Vec3{0.8f, 0.5f, -1.35f}};
  for (std::size_t i = 0; i < 4; ++i) car.wheels[i] = world.CreateWheel(car.body, at[i], TestWheelSettings());
  return car;
}

// A large static ground box whose top face passes through `top` with the given tilt.
inline BodyId MakeGround(PhysicsWorld& world, Vec3 top = Vec3{0.0f}, Quat rotation = QuatIdentity()) {
  BodySettings s;
  s.motion = MotionType::Static;
  s.position = top;
  s.rotation = rotation;
  ColliderSettings box = ColliderSettings::MakeBox({400.0f, 2.0f, 400.0f}, {0.0f, -1.0f, 0.0f});
  box.tag = "Ground";
  s.colliders = {box};
  return world.CreateBody(s);
}

inline void Simulate(PhysicsWorld& world, float seconds) {
  const int steps = static_cast<int>(std::lround(seconds / Time::kFixedDeltaTime));
  for (int i = 0; i < steps; ++i) world.Step();
}

}  // namespace engine::physics::test
