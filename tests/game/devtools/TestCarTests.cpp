// The test car's automatic gear box: the change rule on its 20 km/h steps, the engine speed it
// derives from road speed and gear, and the car on its plain ground driving itself up through
// the gears and braking back down.
#include <gtest/gtest.h>

#include <numbers>

#include "engine/physicsscene/Rigidbody.h"
#include "game/devtools/TestCarControllerWithWheelCollider.h"
#include "TestSceneFixture.h"

using Car = TestCarControllerWithWheelCollider;

TEST(TestCarGears, OneChangeAStepOnTheTwentyKilometreSteps) {
  const struct {
    int gear;
    float kmh;
    int next;
  } cases[] = {
      // up: strictly above the gear's top
      {0, 19.9f, 0}, {0, 20.0f, 0}, {0, 20.1f, 1}, {1, 40.1f, 2}, {2, 60.1f, 3}, {3, 80.1f, 4},
      {0, 200.0f, 1},   // one change a step, however fast
      {4, 200.0f, 4},   // the last gear has no next
      // down: strictly below the gear's bottom
      {4, 80.0f, 4}, {4, 79.9f, 3}, {3, 59.9f, 2}, {2, 39.9f, 1}, {1, 19.9f, 0}, {1, 20.0f, 1},
      {4, 0.0f, 3},     // one change a step going down too
      {0, 0.0f, 0},     // no gear below the first
      // the examples: 45 km/h from gear 0 climbs to 2 and stays; 30 km/h in gear 2 drops to 1
      {0, 45.0f, 1}, {1, 45.0f, 2}, {2, 45.0f, 2}, {2, 30.0f, 1}, {1, 30.0f, 1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Car::NextGear(c.gear, c.kmh, 5), c.next) << "gear " << c.gear << " at " << c.kmh << " km/h";
}

// The gear each speed settles in, sweeping up from standstill and back down in 20 km/h steps:
// each step runs physics steps until the gear stops changing. Between a gear's bottom and its
// top both neighbours hold, so the way down keeps the higher gear at each step's speed.
TEST(TestCarGears, SweepingTheSpeedUpAndDownInTwentyKilometreSteps) {
  engine::App app;
  Car& car = app.CreateObject("Car").AddComponent<Car>();
  const float speeds[] = {0, 20, 40, 60, 80, 100, 120};
  const int up[] = {0, 0, 1, 2, 3, 4, 4};
  const int down[] = {0, 1, 2, 3, 4, 4, 4};
  auto settle = [&car](float kmh) {
    for (int i = 0; i < 10; ++i) car.UpdateGearAndRpm(kmh);
    return car.currentGear;
  };
  for (int i = 0; i < 7; ++i) EXPECT_EQ(settle(speeds[i]), up[i]) << "up at " << speeds[i] << " km/h";
  for (int i = 6; i >= 0; --i) EXPECT_EQ(settle(speeds[i]), down[i]) << "down at " << speeds[i] << " km/h";
}

TEST(TestCarGears, EngineSpeedRisesWithSpeedInEachGearAndFallsAtEachChangeUp) {
  engine::App app;
  Car& car = app.CreateObject("Car").AddComponent<Car>();
  // Wheel turn rate through the gear and the final drive: 20 km/h on 0.32 m wheels in gear 0.
  const float wheelRpm = 20.0f / 3.6f / (2.0f * std::numbers::pi_v<float> * 0.32f) * 60.0f;
  EXPECT_NEAR(car.EngineRpm(20.0f, 0), wheelRpm * 3.5f * 4.0f, 0.5f);
  EXPECT_NEAR(car.EngineRpm(20.0f, 0), 2321.0f, 1.0f);
  for (int gear = 0; gear < 5; ++gear) {
    const float bottom = 20.0f * static_cast<float>(gear);
    float last = -1.0f;
    for (float kmh = bottom; kmh <= bottom + 20.0f; kmh += 2.0f) {
      const float rpm = car.EngineRpm(kmh, gear);
      EXPECT_GT(rpm, last) << "gear " << gear << " at " << kmh << " km/h";
      last = rpm;
    }
    if (gear < 4) {
      const float top = 20.0f * static_cast<float>(gear + 1);
      EXPECT_LT(car.EngineRpm(top, gear + 1), car.EngineRpm(top, gear)) << "the change up to gear " << gear + 1;
    }
  }
}

class TestCarSceneTest : public TestSceneTest {
 protected:
  Car& TheCar() { return Find<Car>("TestCar"); }
  float Kmh() { return glm::length(Find<engine::Rigidbody>("TestCar").velocity()) * 3.6f; }
};

// The car has no throttle: the torque follows the engine speed, so it drives off on its own,
// climbs through every gear one at a time as the speed passes each step, and comes back down
// through them all to a standstill on the rear brakes (Space).
TEST_F(TestCarSceneTest, DrivesItselfUpThroughTheGearsAndBrakesBackDown) {
  LoadTestScene("TestCar");
  struct Change {
    int from, to;
    float kmh;
  };
  std::vector<Change> changes;
  int gear = 0;
  float lowestRpm = 1e9f, highestRpm = 0.0f;
  auto run = [&](double seconds, const std::function<bool()>& until) {
    for (int i = 0; i < static_cast<int>(seconds * 60.0); ++i) {
      app->RunFrame();
      Car& car = TheCar();
      if (car.currentGear != gear) changes.push_back({gear, car.currentGear, Kmh()});
      gear = car.currentGear;
      if (app->time().frameCount < 3) continue;  // before the first physics step
      lowestRpm = std::min(lowestRpm, car.currentRPM);
      highestRpm = std::max(highestRpm, car.currentRPM);
      if (until()) return true;
    }
    return false;
  };
  ASSERT_TRUE(run(60.0, [&] { return gear == 4 && Kmh() > 85.0f; })) << "at " << Kmh() << " km/h in gear " << gear;
  ASSERT_EQ(changes.size(), 4u);
  for (std::size_t i = 0; i < changes.size(); ++i) {
    EXPECT_EQ(changes[i].from, static_cast<int>(i));
    EXPECT_EQ(changes[i].to, static_cast<int>(i) + 1);
    EXPECT_NEAR(changes[i].kmh, 20.0f * static_cast<float>(i + 1), 1.5f) << "change up " << i;
  }
  EXPECT_GE(lowestRpm, 1000.0f);
  EXPECT_LE(highestRpm, 6000.0f);
  // Each step logs the engine speed, then each driven wheel's share.
  ASSERT_GE(warnings.size(), 2u);
  EXPECT_EQ(warnings[0], "当前发动机转速1000");
  EXPECT_EQ(warnings[1], "驱动力1120");

  changes.clear();
  script.PressKey(engine::Key::Space);
  ASSERT_TRUE(run(60.0, [&] { return Kmh() < 0.5f; })) << "at " << Kmh() << " km/h";
  EXPECT_EQ(gear, 0);
  ASSERT_EQ(changes.size(), 4u);
  for (std::size_t i = 0; i < changes.size(); ++i) {
    EXPECT_EQ(changes[i].from, 4 - static_cast<int>(i));
    EXPECT_EQ(changes[i].to, 3 - static_cast<int>(i));
    EXPECT_NEAR(changes[i].kmh, 20.0f * static_cast<float>(4 - i), 1.5f) << "change down " << i;
  }
  // Held on the brakes against the first gear's drive.
  run(2.0, [] { return false; });
  EXPECT_LT(Kmh(), 0.5f);
}

TEST_F(TestCarSceneTest, SteersTheFrontWheelsWithTheHorizontalAxisAndBrakesOnlyTheRear) {
  LoadTestScene("TestCar");
  script.PressKey(engine::Key::D).PressKey(engine::Key::Space);
  Frames(3);
  Car& car = TheCar();
  EXPECT_FLOAT_EQ(car.frontLeftWheelCollider.Get()->steerAngle, 30.0f);
  EXPECT_FLOAT_EQ(car.frontRightWheelCollider.Get()->steerAngle, 30.0f);
  EXPECT_FLOAT_EQ(car.rearLeftWheelCollider.Get()->steerAngle, 0.0f);
  EXPECT_FLOAT_EQ(car.rearLeftWheelCollider.Get()->brakeTorque, 3000.0f);
  EXPECT_FLOAT_EQ(car.rearRightWheelCollider.Get()->brakeTorque, 3000.0f);
  EXPECT_FLOAT_EQ(car.frontLeftWheelCollider.Get()->brakeTorque, 0.0f);
  // Standing in gear 0 at the lowest engine speed: the curve's 160 N·m through 3.5 and 4,
  // shared by the two rear wheels.
  EXPECT_FLOAT_EQ(car.currentRPM, 1000.0f);
  EXPECT_NEAR(car.rearLeftWheelCollider.Get()->motorTorque, 160.0f * 3.5f * 4.0f / 2.0f, 0.5f);
  EXPECT_FLOAT_EQ(car.frontLeftWheelCollider.Get()->motorTorque, 0.0f);
  script.ReleaseKey(engine::Key::D).PressKey(engine::Key::A).ReleaseKey(engine::Key::Space);
  Frames(3);
  EXPECT_FLOAT_EQ(car.frontLeftWheelCollider.Get()->steerAngle, -30.0f);
  EXPECT_FLOAT_EQ(car.rearLeftWheelCollider.Get()->brakeTorque, 0.0f);
}
