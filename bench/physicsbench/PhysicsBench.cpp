// Physics steps per second for one driven car: on a box ground, on a triangle-mesh ground with a
// row of triggers, and standing asleep. Prints figures; never fails on a number.
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWheel.h"

namespace {

using namespace engine;
using namespace engine::physics;

// Holds ids, not pointers: the body and wheels belong to the world, and each use looks them up
// there again.
struct Car {
  BodyId body;
  std::array<WheelId, 4> wheels;
};

Car MakeCar(PhysicsWorld& world) {
  BodySettings s;
  s.mass = 1400.0f;
  s.drag = 0.05f;
  s.position = {0.0f, 0.0f, 0.0f};
  // Taken as full edge lengths, the lower box spans heights 0.5 to 1.0 and the upper one 1.0 to
  // 1.6, so the cabin sits exactly on the hull.
  s.colliders = {ColliderSettings::MakeBox({1.8f, 0.5f, 4.2f}, {0.0f, 0.75f, 0.0f}),
                 ColliderSettings::MakeBox({1.6f, 0.6f, 2.2f}, {0.0f, 1.3f, -0.3f})};
  // Set by hand below the centres of both boxes (0.75 and 1.3), which makes the car less ready to
  // roll over in the constant turning.
  s.centerOfMass = Vec3{0.0f, 0.55f, 0.0f};
  Car car;
  car.body = world.CreateBody(s);
  WheelSettings wheel;
  wheel.radius = 0.34f;
  wheel.suspensionDistance = 0.2f;
  const std::array<Vec3, 4> at{Vec3{-0.8f, 0.5f, 1.35f}, Vec3{0.8f, 0.5f, 1.35f}, Vec3{-0.8f, 0.5f, -1.35f},
                               Vec3{0.8f, 0.5f, -1.35f}};
  // Wheels keep the order of the table: 0 and 1 at z +1.35, 2 and 3 at z -1.35. Drive relies on
  // it, steering the first pair and powering the second, so reordering the table changes how the
  // car drives.
  for (std::size_t i = 0; i < 4; ++i) car.wheels[i] = world.CreateWheel(car.body, at[i], wheel);
  return car;
}

// The step count alone decides the steering: steps 0 to 499 steer 12 and steps 500 to 999 steer
// -12. The ten seconds hold for a step of 0.02 s.
void Drive(PhysicsWorld& world, const Car& car, int step) {
  // Circles that change direction every ten seconds, so the car stays on the ground near the
  // triggers and keeps turning both ways.
  const float steer = (step / 500) % 2 == 0 ? 12.0f : -12.0f;
  world.Wheel(car.wheels[0])->SetSteerAngle(steer);
  world.Wheel(car.wheels[1])->SetSteerAngle(steer);
  world.Wheel(car.wheels[2])->SetMotorTorque(250.0f);
  world.Wheel(car.wheels[3])->SetMotorTorque(250.0f);
}

// Builds a flat square at height 0, centred on the origin. GridMesh(200, 5.0f) reaches from -500
// to 500 with 201 x 201 = 40401 vertices and 80000 triangles.
std::shared_ptr<TriangleMesh> GridMesh(int cells, float cellSize) {
  auto mesh = std::make_shared<TriangleMesh>();
  const float half = cells * cellSize * 0.5f;
  for (int z = 0; z <= cells; ++z) {
    for (int x = 0; x <= cells; ++x) mesh->vertices.push_back({x * cellSize - half, 0.0f, z * cellSize - half});
  }
  for (int z = 0; z < cells; ++z) {
    for (int x = 0; x < cells; ++x) {
      // Vertices were pushed row by row along x, so vertex (x, z) has index z * (cells + 1) + x;
      // the loops above must keep that order.
      const auto i = static_cast<std::uint32_t>(z * (cells + 1) + x);
      const auto row = static_cast<std::uint32_t>(cells + 1);
      // Two triangles per cell, wound the same way so both face up. For the first cell of a
      // 200-cell grid they are 0, 201, 1 and 1, 201, 202.
      mesh->indices.insert(mesh->indices.end(), {i, i + row, i + 1, i + 1, i + row, i + row + 1});
    }
  }
  return mesh;
}

// Each measurement gets a world of its own; setup fills it with the ground and returns the car.
// The settling steps run without Drive, so a driven car is timed from its first push.
template <typename Setup>
void Measure(const char* name, int steps, bool drive, Setup setup) {
  PhysicsWorld world;
  const Car car = setup(world);
  for (int i = 0; i < 50; ++i) world.Step();  // settle before timing
  const auto start = std::chrono::steady_clock::now();
  std::size_t events = 0;
  for (int i = 0; i < steps; ++i) {
    if (drive) Drive(world, car, i);
    world.Step();
    events += world.TriggerEvents().size();
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const PhysicsBody& body = *world.Body(car.body);
  std::printf("%-28s %10.0f steps/s  (%d steps in %.3f s, speed %.1f m/s, %zu trigger events)\n", name,
              steps / seconds, steps, seconds, glm::length(body.Velocity()), events);
}

}  // namespace

int main(int argc, char** argv) {
  const int steps = argc > 1 ? std::atoi(argv[1]) : 20000;
  std::printf("physics steps per second, one car (fixed step %.2f s)\n", Time::kFixedDeltaTime);
  Measure("driving on a box ground", steps, true, [](PhysicsWorld& world) {
    BodySettings ground;
    ground.motion = MotionType::Static;
    ground.colliders = {ColliderSettings::MakeBox({2000.0f, 2.0f, 2000.0f}, {0.0f, -1.0f, 0.0f})};
    world.CreateBody(ground);
    return MakeCar(world);
  });
  Measure("driving on a mesh, triggers", steps, true, [](PhysicsWorld& world) {
    BodySettings ground;
    ground.motion = MotionType::Static;
    ground.colliders = {ColliderSettings::MakeMesh(GridMesh(200, 5.0f))};
    world.CreateBody(ground);
    for (int i = 0; i < 40; ++i) {
      BodySettings zone;
      zone.motion = MotionType::Static;
      zone.isTrigger = true;
      // Lays the 40 zones out as 8 columns by 5 rows, 6 apart: x runs from -21 to 21 and z from
      // -12 to 12, around the car's start at the origin.
      zone.position = {static_cast<float>(i % 8) * 6.0f - 21.0f, 1.0f, static_cast<float>(i / 8) * 6.0f - 12.0f};
      zone.colliders = {ColliderSettings::MakeBox({3.0f, 2.0f, 3.0f})};
      world.CreateBody(zone);
    }
    return MakeCar(world);
  });
  // With drive false no torque or steering is applied, so nothing wakes the car once it has come
  // to rest.
  Measure("parked (asleep)", steps, false, [](PhysicsWorld& world) {
    BodySettings ground;
    ground.motion = MotionType::Static;
    ground.colliders = {ColliderSettings::MakePlane()};
    world.CreateBody(ground);
    return MakeCar(world);
  });
  return 0;
}
