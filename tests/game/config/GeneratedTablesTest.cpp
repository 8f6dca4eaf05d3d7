// The tables the build writes into the data folder: they read, hold the rows a new player
// needs, and their values are ones the car physics can use.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/assets/config/Tables.h"
#include "tests/game/config/TableTestUtil.h"

namespace {

// Builds the tables through a callback that gets a table name and returns the raw bytes of the
// built file of that name. An unset data folder variable or a file that cannot be opened throws
// out of the callback.
cfg::Tables LoadGenerated() {
  return cfg::Tables([](const std::string& name) { return tabletest::ReadFileBytes(tabletest::DataTable(name)); });
}

TEST(GeneratedTablesTest, HoldTheDefaultsAndConsistentAddresses) {
  const cfg::Tables tables = LoadGenerated();
  const auto& cars = tables.LBCarItem();
  const auto& wheels = tables.LBWheelItem();
  const auto& passengers = tables.LBNavigationPassenger();

  // A missing default row ends the test here, before front() is called on the car list.
  ASSERT_NE(cars.GetOrDefault(1001), nullptr) << "the default car";
  ASSERT_NE(wheels.GetOrDefault(1002), nullptr) << "the default wheel set";
  EXPECT_EQ(cars.DataList().front()->Id, 1001) << "the garage grid starts with the default car";
  EXPECT_GE(cars.DataList().size(), 3u);
  EXPECT_GE(passengers.DataList().size(), 3u);

  for (const auto& car : cars.DataList()) {
    SCOPED_TRACE(car->ToString());
    // Names follow from the id, so row 1001 must carry "Car_1001" both as its name and as its
    // model image name.
    EXPECT_EQ(car->CarName, "Car_" + std::to_string(car->Id));
    EXPECT_EQ(car->CarModelImgName, car->CarName);
  }
  for (const auto& wheel : wheels.DataList()) {
    EXPECT_EQ(wheel->ModelResName, "Wheel_" + std::to_string(wheel->Id));
  }
  for (const auto& passenger : passengers.DataList()) {
    EXPECT_EQ(passenger->PassengerName, "Passenger_" + std::to_string(passenger->Id));
    EXPECT_EQ(passenger->Reward.Currency.CurrencyType, cfg::CurrencyType::Gold);
    EXPECT_GT(passenger->Reward.Currency.Count, 0);
  }
}

TEST(GeneratedTablesTest, PhysicalValuesArePlausible) {
  const cfg::Tables tables = LoadGenerated();
  for (const auto& car : tables.LBCarItem().DataList()) {
    SCOPED_TRACE(car->ToString());
    EXPECT_GE(car->RigidbodyMass, 1000.0f);
    EXPECT_LE(car->RigidbodyMass, 2000.0f);
    EXPECT_GT(car->OriginWheelRadius, 0.25f);
    EXPECT_LT(car->OriginWheelRadius, 0.45f);
    EXPECT_GT(car->MaxMotorTorque, 100.0f);
    EXPECT_EQ(car->ColorCarBody.A, 255);
    // Higher gears reach higher speeds: less drag in each gear up.
    const float drags[] = {car->Gear1CarDrag, car->Gear2CarDrag, car->Gear3CarDrag, car->Gear4CarDrag,
                           car->Gear5CarDrag};
    for (int i = 0; i < 5; ++i) EXPECT_GT(drags[i], 0.0f);
    // Stops at i = 3, so the pairs run from gears 1 and 2 to gears 4 and 5. The comparison is
    // strict: two gears with equal drag fail.
    for (int i = 0; i + 1 < 5; ++i) EXPECT_GT(drags[i], drags[i + 1]);
    EXPECT_GT(car->GearRecerseCarDrag, car->Gear1CarDrag) << "reverse is slower than first gear";
  }
  for (const auto& wheel : tables.LBWheelItem().DataList()) {
    SCOPED_TRACE(wheel->ToString());
    EXPECT_GT(wheel->Mass, 0.0f);
    EXPECT_GT(wheel->SuspensionDistance, 0.0f);
    // The target position is a fraction of the suspension travel, so both ends, 0 and 1, are
    // allowed.
    EXPECT_GE(wheel->SuspensionSpringTargetPos, 0.0f);
    EXPECT_LE(wheel->SuspensionSpringTargetPos, 1.0f);
    // The heaviest car's static load compresses the spring less than the suspension travel.
    for (const auto& car : tables.LBCarItem().DataList()) {
      // Weight on one wheel in newtons, with the car's mass spread evenly over four: 1300 kg gives
      // about 3188 N. Divided by the spring rate this is the compression at rest, so a rate of
      // 35000 would give about 0.09 m. Trying every car against every wheel set covers the
      // heaviest car without having to look for it.
      const float loadN = car->RigidbodyMass * 9.81f / 4.0f;
      EXPECT_LT(loadN / wheel->SuspensionSpringSpring, wheel->SuspensionDistance);
    }
    // The friction curve peaks at the extremum slip and levels off at the asymptote slip, so the
    // peak has to come at the smaller slip.
    EXPECT_LT(wheel->ForwardFrictionExtremumSlip, wheel->ForwardFrictionAsymptoteSlip);
    EXPECT_LT(wheel->SidewaysFrictionExtremumSlip, wheel->SidewaysFrictionAsymptoteSlip);
  }
}

}  // namespace
